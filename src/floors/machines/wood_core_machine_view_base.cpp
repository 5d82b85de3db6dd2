/*
 * Drives a machine through its cycle: Update asks the rack for a log, the log flies to the input,
 * and StartWork plays the clip. The clip's end, or a time limit, makes the machine idle again.
 * SetData builds the working copy on which all this is shown, and ClearData destroys it, so each
 * visit starts from an untouched model.
 */
#include "floors/machines/wood_core_machine_view_base.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/frame_time.h"
#include "floors/build_view_base.h"
#include "floors/stations/products.h"

namespace millrace {
namespace {

constexpr float kFlySpeed = 5;

}  // namespace

WoodCoreMachineViewBase::WoodCoreMachineViewBase(Node* itemGO, BuildViewBase& station,
                                                 std::string_view productModel, bool useParabola)
    : AnimatedMachineView(itemGO, "PlayWork"),
      woodOutPutData(itemGO->Require("ProductOutputTrans")),
      buildViewBase_(station),
      productModel_(productModel),
      useParabola_(useParabola),
      baseAniModelGO_(itemGO->Require("ActiveModel")),
      createAniModel_(itemGO->Require("CreateAniModel")),
      woodInput_(itemGO->Require("ProductInputTrans")) {
  // Stays hidden, as the template for MakeWorkingCopy.
  baseAniModelGO_->SetActive(false);
}

void WoodCoreMachineViewBase::SetData(bool playCreateAni) {
  AnimatedMachineView::SetData(playCreateAni);
  gapTime_ = autoFixedWork_ = 0;
  if (!aniModelCopyGO_) MakeWorkingCopy();
  // The animator belongs to the copy, so the copy must exist by now. ShowWood and SetCreating
  // below need it too.
  Attach(*aniModelCopyGO_->Require("AnimRoot"));
  ShowWood(false);
  SetCreating(playCreateAni);
  if (playCreateAni) {
    unlockAniTween_ = Sequence::Create(this).AppendInterval(kBuildSeconds).OnComplete([this] {
      if (ItemGO) SetCreating(false);
    });
  }
  // Comes last because it sets the speed of both the animator and the build tween. At a boost of 2
  // the build takes 1 second instead of 2.
  RefreshSpeed();
}

void WoodCoreMachineViewBase::MakeWorkingCopy() {
  aniModelCopyGO_ = Node::Instantiate(baseAniModelGO_, ItemGO);
  aniModelCopyGO_->SetName(baseAniModelGO_->Name() + "_Copy");
  woodModel1_ = aniModelCopyGO_->Require("AnimRoot/wood_0_Scale");
  woodModel2_ = aniModelCopyGO_->Require(productModel_);
}

void WoodCoreMachineViewBase::SetCreating(bool creating) {
  isCreating_ = creating;
  aniModelCopyGO_->SetActive(!creating);
  createAniModel_->SetActive(creating);
}

void WoodCoreMachineViewBase::ClearData() {
  // Must run first: its Detach reaches into the copy's animator, and the copy is destroyed below.
  AnimatedMachineView::ClearData();
  flyViewLiteManager_.ClearData();
  // With the handle emptied, the next SetData makes a new copy.
  if (const Handle<Node> copy = std::exchange(aniModelCopyGO_, nullptr)) {
    copy->SetActive(false);
    copy->Destroy();
  }
}

void WoodCoreMachineViewBase::RefreshSpeed() {
  AnimatedMachineView::RefreshSpeed();
  unlockAniTween_.SetTimeScale(FactoryMgr::Instance().GetBoostSpeedMul());
}

void WoodCoreMachineViewBase::Update() {
  if (!ItemGO->ActiveSelf() || isCreating_) return;
  if (isWorking_) {
    autoFixedWork_ += FrameTime::Delta();
    // The limit counts plain frame time, without boost. Ending the cycle here skips
    // OnMachineWoodComplete, so a clip that has not yet delivered its product delivers none.
    if (autoFixedWork_ >= kMaxWorkSeconds) OnMachineComplete();
  } else if (TickTimer(gapTime_, kWorkInterval)) {
    // With an empty rack isWorking_ stays false, and the timer asks again after another 0.2
    // seconds.
    PlayOnceWork();
  }
  // Needed in both states, since isWorking_ is already true while the log is in the air.
  flyViewLiteManager_.Update();
}

bool WoodCoreMachineViewBase::PlayOnceWork() {
  const std::optional<TransData> slot = buildViewBase_.TryRemoveWood(BuildViewBase::kWorkerGroup);
  if (!slot) return false;
  // Set before the flight rather than on landing, or Update would take a second log meanwhile.
  isWorking_ = true;
  flyViewLiteManager_.AddFlyAni(
      FlyFromSlot("wood_0", *slot, *woodInput_, kFlySpeed, useParabola_, [this] { StartWork(); }));
  return true;
}

void WoodCoreMachineViewBase::StartWork() {
  StartClip();
  ShowWood(true);
}

void WoodCoreMachineViewBase::OnMachineComplete() {
  AnimatedMachineView::OnMachineComplete();
  autoFixedWork_ = 0;
  ShowWood(false);
}

void WoodCoreMachineViewBase::ShowWood(bool show) {
  if (woodModel1_) woodModel1_->SetActive(show);
  if (woodModel2_) woodModel2_->SetActive(show);
}

}  // namespace millrace
