/*
 * Runs one trip: the truck drives to its stop, loads box by box, and leaves when the last box has
 * landed. Arrival callbacks change the state, and Update acts on it. A box counts in
 * regProductCount_ when it leaves the rack and in curProductCount_ when it lands, so the truck
 * neither takes more boxes than it has slots nor leaves with some in the air.
 */
#include "floors/trucks/road_truck_view_base.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/frame_time.h"
#include "floors/build_view_base.h"
#include "floors/stations/products.h"
#include "foundation/object_pool.h"

namespace millrace {
namespace {

constexpr float kLoadInterval = 0.2f;  // Boosted seconds a box.
constexpr float kBoxSpeed = 8;

}  // namespace

RoadTruckViewBase::RoadTruckViewBase(const Job& job, RoadNetwork& roadNetwork)
    : SensingTruck(ObjectPool::Instance().Get("Other", "RoadTruckBase"),
                   ObjectPool::Instance().Get("Other", job.truckModel)),
      job_(job),
      roadNetwork_(&roadNetwork),
      mover_(nullptr),
      productList_(Model()->Require("road_truck_body/boxPos")->Children()) {
  mover_.SetCarObstacleDetector(Detector());
  mover_.RefreshCurrentNode(roadNetwork.GetNodeByPresetTarget(PresetTarget::TruckStart));
  Trans->SetPose(mover_.CurrentPosition(), LookRotation(mover_.CurrentForward()));
}

void RoadTruckViewBase::SetData(BuildViewBase* targetBuildView) {
  regProductCount_ = curProductCount_ = 0;
  targetBuildView_ = targetBuildView;
  RefreshProduct();
  // Set before the drive starts, so that it cannot overwrite the state set on arrival.
  state_ = RoadTruckState::MoveToCapacity;
  MoveToTarget(job_.stop, RoadTruckState::WaitProduct);
}

void RoadTruckViewBase::ClearData() {
  flyViewLiteManager_.ClearData();
  if (ItemGO) ItemGO->Destroy();
}

void RoadTruckViewBase::Update() {
  const float deltaTime = FrameTime::Delta() * FactoryMgr::Instance().GetBoostSpeedMul();
  mover_.Update(deltaTime);
  FollowMover(mover_);
  if (state_ == RoadTruckState::WaitProduct) UpdateGetProduct(deltaTime);
  flyViewLiteManager_.Update();
}

void RoadTruckViewBase::MoveToTarget(PresetTarget target, RoadTruckState onArrival) {
  DriveTo(mover_, *roadNetwork_, roadNetwork_->GetNodeByPresetTarget(target), 0,
          [this, onArrival] { state_ = onArrival; });
}

void RoadTruckViewBase::UpdateGetProduct(float deltaTime) {
  if ((getProductDt_ += deltaTime) < kLoadInterval) return;
  // Restarts even if the rack proves empty, so the next try comes a full interval later. At a
  // boost of 2, the 0.2 boosted seconds are 0.1 real ones.
  getProductDt_ = 0;
  if (!targetBuildView_ || regProductCount_ >= MaxProductCount()) return;
  // This takes a box out of the storage, so the check for a free slot has to come first.
  const std::optional<TransData> slot = targetBuildView_->TryRemoveWood(job_.group);
  if (!slot) return;
  flyViewLiteManager_.AddFlyAni(FlyFromSlot(job_.boxModel, *slot, *productList_[regProductCount_++],
                                            kBoxSpeed, true, [this] { AddProductCount(); }));
}

void RoadTruckViewBase::AddProductCount() {
  ++curProductCount_;
  RefreshProduct();
  if (curProductCount_ < MaxProductCount()) return;
  state_ = RoadTruckState::MoveToExit;
  // RoadTraffic removes a truck whose state is None, so reaching the exit ends its life.
  MoveToTarget(PresetTarget::ExitPos2, RoadTruckState::None);
}

void RoadTruckViewBase::RefreshProduct() {
  int left = curProductCount_;
  for (const Handle<Node>& slot : productList_) slot->SetActive(left-- > 0);
}

}  // namespace millrace
