#pragma once

#include "engine/math/random.h"
#include "play/driver/player.h"
#include "play/driver/session.h"

namespace millrace::play {

// The monkey on a bad day: between its bouts the player goes away, the game is quit or killed, the
// screen changes and ads fail. An Auditor sees every frame, and now and then the player must be
// able to leave whatever the monkey has got into.
class Storm {
 public:
  Storm(Session& session, Player& player)
      : session_(session), player_(player), random_(~session.GetOptions().seed) {}

  // Throws Failure, which says when it was. It ends with the player free and the ads working.
  void Run(double seconds);

 private:
  void Bout();
  void Disturb();
  void TurnToAControl();
  template <class Range>
  auto OneOf(const Range& choices) {
    return choices[random_.Range(0, static_cast<int>(std::size(choices)))];
  }

  Session& session_;
  Player& player_;
  Random random_;
};

}  // namespace millrace::play
