#pragma once

#include "engine/scene/node.h"

namespace millrace {

class PathAgent;

// Drives a park truck over open ground, by the path agent of its base object. The truck avoids
// nobody on the way.
class FactoryRecycleTruckPathModule {
 public:
  static constexpr float INSTANT_MOVE_ACCELERATION = 100000;

  explicit FactoryRecycleTruckPathModule(const Node& itemGO);

  // False, with a warning, when the base object cannot find paths.
  bool BeginMove(Vec3 destination, float speed, float radius);
  void UpdateDestination(Vec3 destination);
  // Stops dead. Until the next BeginMove the truck costs the path finder nothing.
  void StopMove();

  bool IsPathPending() const;
  // False also after a search that found no ground to drive on.
  bool HasPath() const;
  bool ReachedDestination() const;
  // At least 0.5, also without an agent.
  float AvoidanceRadius() const;

 private:
  Handle<PathAgent> agent_;
};

}  // namespace millrace
