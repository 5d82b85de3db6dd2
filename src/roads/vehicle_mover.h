#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/event.h"
#include "roads/car_obstacle_detector.h"
#include "roads/road_segment.h"

namespace millrace {

// Drives one vehicle along a route: it speeds up, turns smoothly, waits behind other vehicles and
// calls back on arrival. It only works out a position and a forward; its owner shows them.
class VehicleMover {
 public:
  explicit VehicleMover(RoadNode* initNode) : currentNode_(initNode) {}

  // A negative `startSpeed` keeps the present speed, and a zero `startForward` takes the road's
  // direction at once. An empty path is warned of and counts as an arrival, here and now.
  void StartMove(RoadPath path, float startSpeed, Vec3 startForward, Action onArrived);
  // The arrival callback may start the next route, or destroy this mover.
  void Update(float deltaTime);
  // Puts the vehicle on that node, facing as it does. Null changes only the current node.
  void RefreshCurrentNode(RoadNode* newNode);

  // Stops it where it is in the next Update, as an obstacle would, and it waits the resume delay
  // before it starts again.
  void Hold() { holdRequested_ = true; }

  bool IsMoving() const { return isMoving_; }
  // Stands on its route, held up by an obstacle or a Hold, or waits the resume delay after one.
  bool IsHeldUp() const { return isMoving_ && stopDelayTime_ > 0; }
  float CurrentSpeed() const { return curSpeed_; }
  float TargetSpeed() const { return targetSpeed_; }
  // The segment being driven, and how far along it the vehicle is; null when it is not moving.
  RoadSegment* CurrentSegment() const {
    return isMoving_ ? SegmentAt(currentSegmentIndex_) : nullptr;
  }
  float DistanceAlongSegment() const { return progress_ * currentSegmentTotalDistance_; }
  // Steps of the owner's time that it needs to drive that far from here and from its present
  // speed, if nothing stops it; the wait after a stop that it is still in included.
  float TimeToDrive(float distance) const;
  // The node last reached or placed on.
  Handle<RoadNode> CurrentNode() const { return currentNode_; }
  void SetCurrentNode(RoadNode* node) { currentNode_ = node; }
  Vec3 CurrentPosition() const { return currentPosition_; }
  void SetCurrentPosition(Vec3 position) { currentPosition_ = position; }
  // Of unit length, or zero while it has no direction.
  Vec3 CurrentForward() const { return currentForward_; }
  void SetCurrentForward(Vec3 forward) { currentForward_ = forward; }

  void SetCarObstacleDetector(CarObstacleDetector* detector) { carObstacleDetector_ = detector; }
  // Negative values count as 0.
  void SetTargetSpeed(float speed) { targetSpeed_ = std::max(speed, 0.f); }
  void SetAcceleration(float accel) { accel_ = std::max(accel, 0.f); }
  void SetObstacleResumeDelay(float delay) { obstacleResumeDelay_ = std::max(delay, 0.f); }

 private:
  bool CheckHeldUp(float deltaTime);
  RoadSegment* SegmentAt(std::size_t index) const;
  void CacheSegment();
  void UpdatePosition();
  Vec3 TurnedTowardNextSegment(Vec3 direction) const;

  Handle<RoadNode> currentNode_;
  RoadPath pathSegments_;
  std::size_t currentSegmentIndex_ = 0;
  float progress_ = 0;  // 0..1 of the current segment.
  float curSpeed_ = 0;
  float targetSpeed_ = 5;
  float accel_ = 5;
  float obstacleResumeDelay_ = 0.25f;
  Action onArrived_;
  bool isMoving_ = false;
  Vec3 currentPosition_ = kZero;
  Vec3 currentForward_ = kZero;
  Vec3 lastForward_ = kZero;
  std::vector<Vec3> currentSegmentPoints_;
  float currentSegmentTotalDistance_ = 0;
  Handle<CarObstacleDetector> carObstacleDetector_;
  float stopDelayTime_ = 0;
  bool holdRequested_ = false;
};

}  // namespace millrace
