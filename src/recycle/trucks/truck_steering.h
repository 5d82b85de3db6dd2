#pragma once

// How a park truck slides from point to point, off the road. Distances are level ones.

#include "engine/scene/node.h"

namespace millrace::steering {

inline constexpr float FINAL_ROTATION_SPEED = 10;
inline constexpr float FINAL_ROTATION_COMPLETE_ANGLE = 1;
inline constexpr float QUEUE_ROTATION_SPEED = 8;
inline constexpr float ENTER_WALL_REACHED_DISTANCE = 0.05f;
inline constexpr float QUEUE_REACHED_DISTANCE = 0.6f;
inline constexpr float QUEUE_PASS_FORWARD_TOLERANCE = 0.15f;

inline bool IsWithin(Vec3 a, Vec3 b, float distance) {
  return SqrLength(Flat(a - b)) <= distance * distance;
}

// One frame of a straight move, turning toward the target. True once the truck stands on it.
bool SlideTo(Node& truck, Vec3 target, float speed);
// One frame of a turn on the spot. True once the truck faces that way.
bool TurnTo(Node& truck, Quat rotation);
// Whether a truck is at the point, or has driven over it since it was at `lastPosition`.
bool HasReachedQueuePoint(const Node& point, Vec3 position, Vec3 lastPosition);

}  // namespace millrace::steering
