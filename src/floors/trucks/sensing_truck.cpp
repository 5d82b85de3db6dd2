/*
 * Joins a truck's body to its model, sets up the detector that senses other vehicles, and ties the
 * truck to a mover. The mover belongs to the caller: DriveTo gives it a route, the caller advances
 * it, and FollowMover then copies its pose to the node.
 */
#include "floors/trucks/sensing_truck.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/log.h"
#include "foundation/nq_tools.h"
#include "roads/car_view_tag_mono.h"
#include "roads/road_network.h"
#include "roads/vehicle_mover.h"

namespace millrace {
namespace {

constexpr float kRoadSpeed = 6;

}  // namespace

SensingTruck::SensingTruck(Node* itemGO, Node* truckModelGO)
    : ViewBase(itemGO), truckModelGO_(truckModelGO), collisionRoot_(ItemGO->Find("Col")) {
  truckModelGO_->SetParent(ItemGO->Require("Model"), Keep::LocalPose);
  truckModelGO_->SetLocalPosition(kZero);
  truckModelGO_->SetLocalRotation(kNoRotation);

  const auto body = ItemGO->Find<BoxCollider>("Col/BaseCol");
  const auto checkArea = ItemGO->Find<BoxCollider>("Col/CheckArea");
  // Without both colliders the detector stays unset: IsVehicleAhead then answers false, and the
  // ignore calls do nothing.
  if (!body || !checkArea) return;
  baseCollider_ = body;
  carObstacleDetector_ = checkArea->GetNode().GetOrAdd<CarObstacleDetector>();
  body->GetNode().GetOrAdd<CarViewTagMono>()->Init(carObstacleDetector_);
  carObstacleDetector_->Init(this);
  // Otherwise the truck's own body could count as an obstacle.
  carObstacleDetector_->AddIgnoreCollider(body);
}

void SensingTruck::AddIgnoreCollider(Collider* collider) {
  if (carObstacleDetector_) carObstacleDetector_->AddIgnoreCollider(collider);
}

void SensingTruck::RemoveIgnoreCollider(Collider* collider) {
  if (carObstacleDetector_) carObstacleDetector_->RemoveIgnoreCollider(collider);
}

void SensingTruck::SetTrafficCollisionEnabled(bool enabled) {
  NQTools::SetExpandActive(collisionRoot_, enabled);
}

bool SensingTruck::IsVehicleAhead() {
  if (!carObstacleDetector_) return false;
  carObstacleDetector_->RefreshDetectState();
  return carObstacleDetector_->hasOtherCar;
}

// Without a route it only logs: the mover is left as it was and onArrived is not called, so the
// caller's state stays put. At a boost of 2 the target speed is 12, and with the mover's time
// doubled too, the truck covers up to 24 units a real second.
void SensingTruck::DriveTo(VehicleMover& mover, const RoadNetwork& roads, const RoadNode* goal,
                           float startSpeed, Action onArrived) const {
  std::optional<RoadPath> route = roads.FindPath(mover.CurrentNode(), goal);
  if (!route || route->empty()) return Log::Warning("选取的目标没有可用的路径");
  // The boost counts twice: in this speed, which lasts for the route, and in the mover's time.
  mover.SetTargetSpeed(kRoadSpeed * FactoryMgr::Instance().GetBoostSpeedMul());
  mover.StartMove(std::move(*route), startSpeed, Trans->Forward(), std::move(onArrived));
}

void SensingTruck::FollowMover(const VehicleMover& mover) {
  if (!mover.IsMoving()) return;
  Trans->SetPosition(mover.CurrentPosition());
  // A zero forward gives no direction to look in, so the last rotation stays.
  if (mover.CurrentForward() != kZero) Trans->SetRotation(LookRotation(mover.CurrentForward()));
}

}  // namespace millrace
