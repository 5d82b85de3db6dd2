/*
 * Runs a separate cut object for each block taken from the forklift, so several cuts can be under
 * way at once. A cut calls CreateWoodPad for each of its pads and RemoveCut at its end.
 * CreateWoodPad picks the belt, sends the pad off and pays for it; at the belt's end the pad is
 * added to the next station's storage or thrown in the river. subWorkViewList_ owns the running
 * cuts.
 */
#include "floors/board_press/wood_machine_view_4.h"

#include "engine/core/delete_later.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "floors/board_press/build_view_4.h"
#include "floors/furniture/build_view_5.h"
#include "floors/stations/products.h"
#include "world/factory_view.h"
#include "world/ground/factory_wood_convey_pool_proxy.h"

namespace millrace {
namespace {

constexpr float kPadLength = 0.6f;
constexpr Vec3 kAmountOffset{0, 2, 0};

// Braces fix the order of the draws.
Vec3 ScatterAtBlade() { return {Rng().Range(-0.5f, 0.5f), Rng().Range(-0.5f, 0.5f), 0}; }
Vec3 ScatterOnBelt() {
  return {Rng().Range(-0.4f, 0.4f), Rng().Range(0.f, 0.2f), Rng().Range(-0.4f, 0.4f)};
}

}  // namespace

WoodMachineView_4::WoodMachineView_4(Node* itemGO, BuildView_4& buildView_4)
    : ViewBase(itemGO),
      bigWoodTargetPos(itemGO->Require("BigWoodTargetPos")),
      bigWoodCutTargetPos(itemGO->Require("BigWoodCutTargetPos")),
      buildView_4_(buildView_4),
      convey_Drop_path_(
          buildView_4.conveyorRoot->Require<SplineCurve>("conveyor_4_3/conveyor_4_3")),
      convey_ToBuild5_path_(buildView_4.conveyorRoot->Require<SplineCurve>("conveyor_4_3/SubPath")),
      workFX_(itemGO->Require<ParticleSystem>("workFX")),
      stepModelList_(itemGO->Children()) {
  // The remaining models keep their order, because RefreshStepModel uses the upgrade step as an
  // index into this list.
  std::erase_if(stepModelList_,
                [](const Node* child) { return child->Name().find("star") == std::string::npos; });
}

void WoodMachineView_4::ClearData() {
  // Each cut is ended before its object goes, which returns its block to the pool and lowers the
  // push flag.
  for (const auto& cut : subWorkViewList_) cut->ClearData();
  subWorkViewList_.clear();
}

void WoodMachineView_4::AutoGetBigWood() {
  if (const auto load = buildView_4_.woodMachineView_4_1.forkliftView.TrySubmitBigWood()) {
    GetBigWood(*load);
  }
}

void WoodMachineView_4::GetBigWood(const TransData& pose) {
  auto* cut =
      subWorkViewList_.emplace_back(std::make_unique<WoodMachineView4_SubWorkView>(buildView_4_))
          .get();
  // The pointer stays good while the list grows, since growth moves the unique_ptr and not the cut
  // it owns.
  cut->PlayCutAni(pose, [this, cut] { RemoveCut(cut); });
}

void WoodMachineView_4::RemoveCut(WoodMachineView4_SubWorkView* cut) {
  const auto found =
      std::ranges::find(subWorkViewList_, cut, [](const auto& owned) { return owned.get(); });
  cut->ClearData();
  // This runs inside the completion callback of the cut's own tween, so the object must outlive
  // the call and is only queued for deletion.
  DeleteLater(std::move(*found));
  subWorkViewList_.erase(found);
}

void WoodMachineView_4::CreateWoodPad() {
  const BuildViewBase* next = FindStation(buildView_4_, BuildView_5::kLocalFloorID);
  // The way is settled once, as the pad leaves: with no next station, or with its pad group full,
  // the pad takes the drop belt.
  const bool goesOn = next && !next->IsCapacityFull(BuildView_5::kPadGroup);
  const Vec3 start = bigWoodCutTargetPos->Position() + ScatterAtBlade();
  const auto atEnd = goesOn ? &WoodMachineView_4::CompleteBuild5Conveyor
                            : &WoodMachineView_4::CompleteDropConveyor;
  buildView_4_.factoryView->factoryWoodConveyPoolProxy->CreateNewWoodInConveyorView(
      "wood_4_1", start, goesOn ? convey_ToBuild5_path_ : convey_Drop_path_, ScatterOnBelt(),
      Guard(this, [this, atEnd](WoodInConveyorViewBase* pad) { (this->*atEnd)(pad); }));
  workFX_->Play();
  // Paid for each pad whichever belt it takes, so a full cut brings eight payments.
  PayForProduct(buildView_4_, start + kAmountOffset);
}

// No slot was reserved, so a pad that finds the rack filled meanwhile is dropped.
void WoodMachineView_4::CompleteBuild5Conveyor(WoodInConveyorViewBase* pad) {
  buildView_4_.factoryView->factoryWoodConveyPoolProxy->ClearWoodInConveyorView(pad);
  // Looked up again at arrival, because the station found at departure may be gone by now.
  if (BuildViewBase* next = FindStation(buildView_4_, BuildView_5::kLocalFloorID)) {
    next->TryAddWood_AutoReg(1, BuildView_5::kPadGroup);
  }
}

void WoodMachineView_4::CompleteDropConveyor(WoodInConveyorViewBase* pad) {
  // The throw reads the pad's view, so it has to come before the view is cleared.
  ThrowInRiver(buildView_4_, *pad, -kRight, kPadLength);
  buildView_4_.factoryView->factoryWoodConveyPoolProxy->ClearWoodInConveyorView(pad);
}

void WoodMachineView_4::RefreshStepModel(int lv) {
  // A step without a model of its own hides them all: with five models the indices end at 4, so lv
  // 5 shows none.
  for (int i = 0; i < std::ssize(stepModelList_); ++i) stepModelList_[i]->SetActive(i == lv);
}

void WoodMachineView_4::RefreshSpeed() {
  // Only running cuts need this, as a new one reads the boost at the end of PlayCutAni.
  for (const auto& cut : subWorkViewList_) cut->RefreshSpeed();
}

}  // namespace millrace
