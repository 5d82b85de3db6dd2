#include "floors/stations/machine_station_view.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "floors/stations/products.h"
#include "world/camera/camera_view_mgr.h"
#include "world/factory_view.h"
#include "world/ground/factory_wood_convey_pool_proxy.h"

namespace millrace {
namespace {

constexpr float kRiseSeconds = 0.2f;
constexpr Vec3 kAmountOffset{0, 2, 0};

}  // namespace

MachineStationView::MachineStationView(Node* itemGO, FactoryView* factoryView,
                                       const BuildUp& buildUp)
    : BuildViewBase(itemGO, factoryView),
      buildUp_(buildUp),
      coreMachineTrans_(machineRoot->Require("CoreMachine")),
      buildModels_{machineRoot->Require(buildUp.houseBuild)},
      finalModels_{machineRoot->Require("house/model")} {
  if (coreMachineTrans_->ChildCount() < kMachineCount) {
    Log::Error("{} needs {} machines", coreMachineTrans_->Path(), kMachineCount);
  }
  for (const Handle<Node>& machine : coreMachineTrans_->Children()) machine->SetActive(false);
  AddRiser(coreMachineTrans_);
}

void MachineStationView::AddRacks(std::initializer_list<std::string_view> paths, Node* maxTip) {
  std::vector<Handle<Node>> racks;
  for (const std::string_view path : paths) {
    const Handle<Node> rack = racks.emplace_back(machineRoot->Require(path));
    buildModels_.push_back(rack->Require("CreateAniModel"));
    finalModels_.push_back(rack->Require("ActiveModel"));
  }
  AddCapacityGroup(racks, maxTip);
}

void MachineStationView::AddRiser(Node* node) {
  finalModels_.emplace_back(node);
  risers_.push_back({node, node->LocalScale()});
}

void MachineStationView::SetData(millrace::FloorInfo* floorInfo, float height) {
  BuildViewBase::SetData(floorInfo, height);
  ShowStage(Stage::Built);
  isCreating_ = false;
}

void MachineStationView::Update() {
  if (isCreating_) return;
  BuildViewBase::Update();
  UpdateStation();
}

void MachineStationView::PayFor(const WoodInConveyorViewBase* product) const {
  if (product) PayForProduct(*this, product->Trans->Position() + kAmountOffset);
}

void MachineStationView::PassOn(WoodInConveyorViewBase* product, int localFloorID,
                                float colSize) const {
  if (!TryHandOver(*this, localFloorID, 0)) ThrowInRiver(*this, *product, kRight, colSize);
  factoryView->factoryWoodConveyPoolProxy->ClearWoodInConveyorView(product);
}

void MachineStationView::PlayUnlockFX() {
  BuildViewBase::PlayUnlockFX();
  isCreating_ = true;
  ShowStage(Stage::Hidden);
}

// ClearData completes the sequence, so leaving halfway cannot leave the machines flat.
void MachineStationView::ManualStartBuildAni() {
  createTween_.Complete();
  isCreating_ = true;
  ShowStage(Stage::Building);
  CameraViewMgr::Instance().LookAtTarget(aniLookPos->Position());
  CameraViewMgr::Instance().SetCameraSize(buildUp_.cameraSize);

  const Sequence sequence = Sequence::Create(this).InsertCallback(buildUp_.seconds, [this] {
    for (const auto& [node, scale] : risers_) node->SetLocalScale({scale.x, 0, scale.z});
    ShowStage(Stage::Built);
  });
  for (const auto& [node, scale] : risers_) {
    sequence.Insert(buildUp_.seconds,
                    tween::Scale(node, Axis::Y, scale.y, kRiseSeconds).SetEase(Ease::OutBack));
  }
  createTween_ = sequence.OnComplete([this] { FinishBuildUp(); });
}

void MachineStationView::FinishBuildUp() {
  for (const auto& [node, scale] : risers_) node->SetLocalScale(scale);
  isCreating_ = false;
}

void MachineStationView::ShowStage(Stage stage) {
  for (const Handle<Node>& model : buildModels_) model->SetActive(stage == Stage::Building);
  for (const Handle<Node>& model : finalModels_) model->SetActive(stage == Stage::Built);
}

}  // namespace millrace
