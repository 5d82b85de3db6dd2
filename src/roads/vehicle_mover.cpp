/*
 * Moves a vehicle along its route as a fraction of the current segment, and works out position and
 * smoothed heading from that segment's points. Update settles in turn whether the vehicle is held
 * up, its speed, its progress and its pose. The points and length are cached, so CacheSegment has
 * to run after each change of the segment index and before UpdatePosition.
 */
#include "roads/vehicle_mover.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"

namespace millrace {
namespace {

constexpr float kRotationSmooth = 8;
constexpr float kFastTurnSpeed = 8;        // Above it, turning quickens with the target speed.
constexpr float kTransitionBlend = 0.15f;  // The share of a segment in which it turns to the next.
constexpr float kMinSegmentLength = 0.001f;
constexpr float kNoDirection = 1e-10f;  // A squared length.

struct Placement {
  Vec3 position = kZero;
  Vec3 direction = kForward;
};

// Walks the pieces until the distance falls inside one. With points at x = 0, 4 and 10 and
// distance 7, the first piece ends at 4, and (7 - 4) / 6 puts the result halfway along the second,
// at x = 7. A distance past the end gives the last point.
Placement PlacementAlong(std::span<const Vec3> points, float distance) {
  if (points.size() < 2) return {points.empty() ? kZero : points.front()};
  float walked = 0;
  for (std::size_t i = 1;; ++i) {
    const Vec3 piece = points[i] - points[i - 1];
    const float length = Length(piece);
    if (walked + length >= distance) {
      const float fraction = length > 0 ? (distance - walked) / length : 0;
      return {Lerp(points[i - 1], points[i], fraction), Normalized(piece)};
    }
    if (i + 1 == points.size()) return {points[i], Normalized(piece)};
    walked += length;
  }
}

}  // namespace

void VehicleMover::StartMove(RoadPath path, float startSpeed, Vec3 startForward, Action onArrived) {
  if (path.empty()) {
    Log::Warning("VehicleMover: 路径为空，无法移动");
    return CallCopy(std::move(onArrived));
  }
  // A hold or resume wait left from before is not cleared here, and still delays the new route.
  pathSegments_ = std::move(path);
  currentSegmentIndex_ = 0;
  progress_ = 0;
  if (startSpeed >= 0) curSpeed_ = startSpeed;
  onArrived_ = std::move(onArrived);
  lastForward_ = startForward;
  isMoving_ = true;
  CacheSegment();
  UpdatePosition();
}

void VehicleMover::Update(float deltaTime) {
  if (!isMoving_ || CheckHeldUp(deltaTime)) return;
  const RoadSegment* segment = SegmentAt(currentSegmentIndex_);
  if (!segment) return;

  curSpeed_ = MoveTowards(curSpeed_, targetSpeed_, accel_ * deltaTime);
  if (currentSegmentTotalDistance_ <= kMinSegmentLength) return;
  progress_ += curSpeed_ * deltaTime / currentSegmentTotalDistance_;
  if (progress_ >= 1) {
    // What was driven beyond the end is dropped: progress 1.2 becomes 0 on the next segment, not
    // 0.2 or its equivalent in distance.
    progress_ = 0;
    currentNode_ = segment->toNode;
    if (++currentSegmentIndex_ == pathSegments_.size()) {
      // Cleared before the callback, and the callback taken out of its member first, so that a
      // StartMove made inside it is not undone afterwards.
      isMoving_ = false;
      // This mover may be gone when the call returns.
      return CallCopy(std::exchange(onArrived_, nullptr));
    }
    CacheSegment();
  }
  UpdatePosition();
}

void VehicleMover::RefreshCurrentNode(RoadNode* newNode) {
  currentNode_ = newNode;
  if (!newNode) return;
  currentPosition_ = newNode->GetNode().Position();
  currentForward_ = newNode->GetNode().Forward();
  lastForward_ = kZero;
}

float VehicleMover::TimeToDrive(float distance) const {
  if (distance <= 0) return 0;
  const float waiting = std::max(stopDelayTime_, 0.f);
  // A speed above the target counts as the target at once; the time spent slowing down is left
  // out.
  const float speed = std::min(curSpeed_, targetSpeed_);
  if (accel_ <= 0 || speed >= targetSpeed_) {
    return speed > 0 ? waiting + distance / speed : std::numeric_limits<float>::infinity();
  }
  // From 0 to a target of 5 at acceleration 5 takes 1 second and 2.5 units. A distance of 10 then
  // needs 1 + 7.5 / 5 = 2.5 seconds.
  const float speedUp = (targetSpeed_ - speed) / accel_;
  const float speedUpDistance = (speed + targetSpeed_) / 2 * speedUp;
  if (distance >= speedUpDistance) {
    return waiting + speedUp + (distance - speedUpDistance) / targetSpeed_;
  }
  // The target speed is not reached on the way, so this solves distance = speed * t + accel * t *
  // t / 2. From rest at acceleration 5, a distance of 0.4 takes 2 / 5 = 0.4 seconds.
  return waiting + (std::sqrt(speed * speed + 2 * accel_ * distance) - speed) / accel_;
}

bool VehicleMover::CheckHeldUp(float deltaTime) {
  const bool blocked = std::exchange(holdRequested_, false) ||
                       (carObstacleDetector_ && carObstacleDetector_->hasOtherCar);
  // Counted down before the block is looked at, because a block sets the full delay again; the
  // wait thus runs from the last blocked step. With a delay of 0.25 and steps of 0.1, two clear
  // steps are still held and the third drives.
  if (stopDelayTime_ > 0) stopDelayTime_ -= deltaTime;
  if (!blocked) return stopDelayTime_ > 0;
  curSpeed_ = 0;
  stopDelayTime_ = obstacleResumeDelay_;
  return true;
}

RoadSegment* VehicleMover::SegmentAt(std::size_t index) const {
  return index < pathSegments_.size() ? pathSegments_[index].Get() : nullptr;
}

void VehicleMover::CacheSegment() {
  currentSegmentPoints_.clear();
  if (RoadSegment* segment = SegmentAt(currentSegmentIndex_)) {
    // A copy, so the line stays fixed under the vehicle until the next segment, even if the end
    // nodes move.
    currentSegmentPoints_ = segment->GetSampledPoints();
  }
  currentSegmentTotalDistance_ = SplineExMethod::CalculateTotalLength(currentSegmentPoints_);
}

void VehicleMover::UpdatePosition() {
  if (currentSegmentPoints_.empty()) return;
  const Placement placement =
      PlacementAlong(currentSegmentPoints_, progress_ * currentSegmentTotalDistance_);
  const Vec3 direction = TurnedTowardNextSegment(placement.direction);

  if (SqrLength(lastForward_) < kNoDirection) lastForward_ = direction;
  // At target speeds up to 8 the rate is 8; at 16 it doubles to 16, so that a fast vehicle does
  // not lag behind the bends.
  const float rate = kRotationSmooth * std::max(targetSpeed_ / kFastTurnSpeed, 1.f);
  lastForward_ = Slerp(lastForward_, direction, rate * FrameTime::Delta());

  currentPosition_ = placement.position;
  currentForward_ = Normalized(lastForward_);
}

Vec3 VehicleMover::TurnedTowardNextSegment(Vec3 direction) const {
  // The turn starts at progress 0.85. At 0.925 the heading is halfway to the next segment's first
  // direction, and near 1 it has almost reached it, so the change of segment brings no jump. The
  // last segment has no next one and keeps its own direction.
  const float intoTurn = progress_ - (1 - kTransitionBlend);
  RoadSegment* next = SegmentAt(currentSegmentIndex_ + 1);
  if (intoTurn < 0 || !next) return direction;
  const Vec3 nextDirection = PlacementAlong(next->GetSampledPoints(), 0).direction;
  return Slerp(direction, nextDirection, intoTurn / kTransitionBlend);
}

}  // namespace millrace
