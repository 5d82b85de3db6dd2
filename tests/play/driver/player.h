#pragma once

#include <optional>

#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "play/driver/session.h"

namespace millrace::play {

// The hand of a player: everything it does goes through the pointer and takes frames. Points are
// viewport positions, 0..1 from the bottom left.
class Player {
 public:
  explicit Player(Session& session) : session_(session), random_(session.GetOptions().seed) {}

  // Where the object is seen; nothing when it is off screen, clipped away or scaled to nothing.
  static std::optional<Vec2> Locate(const Node& node);

  void Tap(Vec2 point);
  // Throws Failure when the object cannot be seen.
  void Tap(const Node& node);
  void Drag(Vec2 from, Vec2 to);
  // Notches of the wheel; positive zooms in.
  void Zoom(int steps);
  // Moves the camera there and waits until it rests.
  void Look(Vec3 point);
  void Look(const Node& node);
  // Taps, drags and zooms at random.
  void Monkey(double seconds);
  // Follows the tutorial and closes windows until nothing holds the player. Throws Failure when
  // there is no way out.
  void Leave();

 private:
  void Point(Vec2 point, bool held, int frames);
  void ActAtRandom();
  void TryAnExit();
  Vec2 RandomPoint();

  Session& session_;
  Random random_;
};

}  // namespace millrace::play
