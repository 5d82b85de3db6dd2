/*
 * Moves and turns a truck by one frame's step, and tells when it has arrived. SlideTo and TurnTo
 * are meant to be called every frame until they return true, and both snap to the exact goal at
 * the end.
 */
#include "recycle/trucks/truck_steering.h"

#include "engine/core/frame_time.h"

namespace millrace::steering {

bool SlideTo(Node& truck, Vec3 target, float speed) {
  // Skipped when already there, where the direction to the target would have almost no length to
  // give a heading.
  if (!IsWithin(truck.Position(), target, ENTER_WALL_REACHED_DISTANCE)) {
    const Quat heading = LookRotation(Flat(target - truck.Position()));
    truck.SetPose(MoveTowards(truck.Position(), target, speed * FrameTime::Delta()),
                  Slerp(truck.Rotation(), heading, QUEUE_ROTATION_SPEED * FrameTime::Delta()));
  }
  if (!IsWithin(truck.Position(), target, ENTER_WALL_REACHED_DISTANCE)) return false;
  truck.SetPosition(target);
  return true;
}

bool TurnTo(Node& truck, Quat rotation) {
  const Quat turned = Slerp(truck.Rotation(), rotation, FINAL_ROTATION_SPEED * FrameTime::Delta());
  const bool isFacing = Angle(turned, rotation) <= FINAL_ROTATION_COMPLETE_ANGLE;
  // Slerp closes only part of the gap each frame, so the last bit is snapped.
  truck.SetRotation(isFacing ? rotation : turned);
  return isFacing;
}

bool HasReachedQueuePoint(const Node& point, Vec3 position, Vec3 lastPosition) {
  if (IsWithin(position, point.Position(), QUEUE_REACHED_DISTANCE)) return true;

  // In the point's own level space, where its line is the x axis.
  const Quat toPoint = glm::inverse(LookRotation(Flat(point.Forward())));
  const Vec3 now = toPoint * (position - point.Position());
  const Vec3 before = toPoint * (lastPosition - point.Position());
  const auto isInLane = [](Vec3 place) { return std::abs(place.x) <= QUEUE_REACHED_DISTANCE; };

  if (now.z >= -QUEUE_PASS_FORWARD_TOLERANCE && now.z <= 0 && isInLane(now)) return true;
  // Same side of the line in both frames means no crossing. Nearly equal depths are refused too,
  // as their difference is the divisor below.
  if (before.z * now.z > 0 || Approximately(before.z, now.z)) return false;
  const bool counts = before.z <= QUEUE_PASS_FORWARD_TOLERANCE || now.z < 0;
  // Tests the sideways offset where the line was crossed: from z -0.4 to 0.2 that is two thirds of
  // the way along the step.
  return counts && isInLane(Lerp(before, now, before.z / (before.z - now.z)));
}

}  // namespace millrace::steering
