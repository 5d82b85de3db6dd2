#include "floors/trucks/road_truck_view_base.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "floors/build_view_base.h"
#include "floors/stations/products.h"
#include "foundation/object_pool.h"
#include "roads/car_view_tag_mono.h"

namespace millrace {
namespace {

constexpr float kSpeed = 6;
constexpr float kLoadInterval = 0.2f;  // Boosted seconds a box.
constexpr float kBoxSpeed = 8;
constexpr float kLeastMove = 0.01f;

}  // namespace

RoadTruckViewBase::RoadTruckViewBase(const Job& job, RoadNetwork& roadNetwork)
    : ViewBase(ObjectPool::Instance().Get("Other", "RoadTruckBase")),
      job_(job),
      roadNetwork_(&roadNetwork),
      baseCollider_(ItemGO->Require<BoxCollider>("Col/BaseCol")),
      carObstacleDetector_(ItemGO->Require<CarObstacleDetector>("Col/CheckArea")),
      mover_(nullptr) {
  const Handle<Node> model =
      ObjectPool::Instance().Get("Other", job.truckModel, ItemGO->Require("Model").Get());
  productList_ = model->Require("road_truck_body/boxPos")->Children();

  ItemGO->Require<CarViewTagMono>("Col/BaseCol")->Init(carObstacleDetector_);
  carObstacleDetector_->Init(this);
  carObstacleDetector_->AddIgnoreCollider(baseCollider_);
  mover_.SetCarObstacleDetector(carObstacleDetector_);
  mover_.RefreshCurrentNode(roadNetwork.GetNodeByPresetTarget(PresetTarget::TruckStart));
  Trans->SetPose(mover_.CurrentPosition(), LookRotation(mover_.CurrentForward()));
}

void RoadTruckViewBase::SetData(BuildViewBase* targetBuildView) {
  regProductCount_ = curProductCount_ = 0;
  targetBuildView_ = targetBuildView;
  RefreshProduct();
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
  UpdatePosition();
  if (state_ == RoadTruckState::WaitProduct) UpdateGetProduct(deltaTime);
  flyViewLiteManager_.Update();
}

void RoadTruckViewBase::MoveToTarget(PresetTarget target, RoadTruckState onArrival) {
  std::optional<RoadPath> path =
      roadNetwork_->FindPath(mover_.CurrentNode(), roadNetwork_->GetNodeByPresetTarget(target));
  if (!path || path->empty()) return Log::Warning("选取的目标没有可用的路径");
  // The boost counts twice: in this speed, which lasts for the route, and in the mover's time.
  mover_.SetTargetSpeed(kSpeed * FactoryMgr::Instance().GetBoostSpeedMul());
  mover_.StartMove(std::move(*path), 0, Trans->Forward(),
                   [this, onArrival] { state_ = onArrival; });
}

void RoadTruckViewBase::UpdatePosition() {
  if (mover_.IsMoving() && Distance(Trans->Position(), mover_.CurrentPosition()) > kLeastMove) {
    Trans->SetPose(mover_.CurrentPosition(), LookRotation(mover_.CurrentForward()));
  }
}

void RoadTruckViewBase::UpdateGetProduct(float deltaTime) {
  if ((getProductDt_ += deltaTime) < kLoadInterval) return;
  getProductDt_ = 0;
  if (!targetBuildView_ || regProductCount_ >= MaxProductCount()) return;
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
  MoveToTarget(PresetTarget::ExitPos2, RoadTruckState::None);
}

void RoadTruckViewBase::RefreshProduct() {
  int left = curProductCount_;
  for (const Handle<Node>& slot : productList_) slot->SetActive(left-- > 0);
}

void RoadTruckViewBase::AddIgnoreCollider(Collider* collider) {
  carObstacleDetector_->AddIgnoreCollider(collider);
}

void RoadTruckViewBase::RemoveIgnoreCollider(Collider* collider) {
  carObstacleDetector_->RemoveIgnoreCollider(collider);
}

}  // namespace millrace
