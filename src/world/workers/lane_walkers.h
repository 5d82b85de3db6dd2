#pragma once

#include <optional>

#include "floors/harvest/truck_ring_lane.h"

namespace millrace {

class CharacterView;
class PathAgent;

// Workers who are about to step into the harvest trucks' lane wait at its edge while a truck would
// come by before they are off it again, and walk on once it has passed. One that is on the lane
// already, as where a log lies in it, steps out of the way of a truck that comes, toward the middle
// where the ground allows, or else wherever the trucks leave it alone longest.
class LaneWalkers {
 public:
  // A worker's body, as the trucks' reach has a margin of its own.
  static constexpr Vec2 kWalkerHalfSize{0.25f, 0.25f};

  explicit LaneWalkers(const FactoryView& factory) : lane_(factory) {}

  // Holds the worker back in this frame if it has to wait. Call it before the worker's update.
  void Update(CharacterView& worker) const;

 private:
  // Nothing when it may walk on along its path; else the velocity at which it moves instead in
  // this frame, zero to stand.
  std::optional<Vec3> HoldFor(const PathAgent& agent, TruckRingLane::Band band) const;
  // For one on the lane whose way on is not clear.
  std::optional<Vec3> StepAside(const PathAgent& agent, const RingPatch& standing) const;
  // Seconds, roughly, for which no truck comes over it.
  float ClearFor(const RingPatch& patch) const;

  TruckRingLane lane_;
};

}  // namespace millrace
