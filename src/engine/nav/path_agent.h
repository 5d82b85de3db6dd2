#pragma once

#include <optional>

#include "engine/math/polyline.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace millrace {

class LocalAvoidance;

// Walks its node along a path, rounding the corners, facing the way it goes and braking for the
// end. It never plans again by itself. Switching it off drops its path and stops it dead.
class PathAgent : public Component {
 public:
  // Follows this path from now on, and takes its requested end as the destination.
  void SetPath(const NavPath& path);
  // Asks the node's PathRequester, added if missing, for a path to `destination`. The agent keeps
  // to its old path until the result is in.
  void SearchPath();

  // In the next MoveAll it keeps its path but does not follow it: it stands still, or moves at
  // that velocity, level, where that keeps it on the ground.
  void Hold(Vec3 drift = kZero) { drift_ = Flat(drift); }

  bool PathPending() const { return pathPending_; }
  bool HasPath() const { return path_.has_value(); }
  // The path that it follows, and how far along it it has come; null without one.
  const Polyline* Path() const { return path_ ? &*path_ : nullptr; }
  float Travelled() const { return travelled_; }
  // True once it has followed its path to within `endReachedDistance` of the end.
  bool ReachedDestination() const { return reached_ && !pathPending_; }
  Vec3 Velocity() const { return velocity_; }

  void Describe(Fields& field) override;

  // Moves every running agent by the frame's time.
  static void MoveAll();

  float radius = 0.5f;
  float maxSpeed = 2;
  float maxAcceleration = 64;
  float rotationSpeed = 720;       // Degrees a second.
  float nextWaypointDistance = 1;  // How far ahead on the path it steers for.
  float endReachedDistance = 0.2f;
  bool canMove = true;
  Vec3 destination = kZero;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Move(float seconds);
  void Drift(Vec3 velocity, float seconds);
  Vec3 Sidestep(LocalAvoidance& avoidance) const;
  Vec3 Stride(Vec3 position, Vec3 sidestep, float seconds);

  std::optional<Polyline> path_;
  float travelled_ = 0;  // Along the path.
  Vec3 velocity_ = kZero;
  bool reached_ = false;
  bool pathPending_ = false;
  std::optional<Vec3> drift_;
};

}  // namespace millrace
