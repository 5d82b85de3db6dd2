/*
 * Turns logs from the rack into blocks for the forklift. regRawWoodCount_ rises when a log leaves
 * the rack and curRawWoodCount_ when it lands; pressing takes four from both. hasTempWood4_ then
 * holds the outlet while the block slides out, tempWood4IsReady_ offers it to the forklift, and
 * TryGetBigWood clears both flags so that the next block can be pressed.
 */
#include "floors/board_press/wood_machine_view_4_1.h"

#include "economy/factory/build_info.h"
#include "economy/factory/factory_mgr.h"
#include "engine/anim/animator.h"
#include "engine/core/frame_time.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "floors/board_press/build_view_4.h"
#include "floors/stations/products.h"

namespace millrace {
namespace {

constexpr int kRack = BuildViewBase::kWorkerGroup;
constexpr float kLastStep = 5;
constexpr float kSecondsPerLog = 1;
constexpr float kFlightSpeed = 5;
constexpr float kFlightHeight = 1;
constexpr float kSlideSeconds = 1.25f;

float Boost() { return FactoryMgr::Instance().GetBoostSpeedMul(); }

}  // namespace

WoodMachineView_4_1::WoodMachineView_4_1(Node* itemGO, BuildView_4& buildView_4)
    : ViewBase(itemGO),
      forkliftView(buildView_4.machineRoot->Require("ForkLiftGroup"), *this),
      buildView_4_(buildView_4),
      woodTargetPos_(itemGO->Require("WoodTargetPos")),
      newWood4StartTrans_(itemGO->Require("NewWood4Start")),
      newWood4WaitTrans_(itemGO->Require("NewWood4Wait")),
      tempWood4Trans_(itemGO->Require("TempWood4")),
      wood0WorkFX_(buildView_4.enterAnim->GetNode().Require<ParticleSystem>("workFX")) {
  // One node serves as the block every time: AutoCreateBigWood shows it and TryGetBigWood hides it
  // again.
  tempWood4Trans_->SetActive(false);
}

void WoodMachineView_4_1::ClearData() {
  ClearPendingRawWood();
  flyViewLiteManager_.ClearData();
  // Completed and not killed: without its callback the block would never become ready,
  // hasTempWood4_ would stay set and pressing would stop for good.
  createBigWoodTween_.Complete();
  forkliftView.ClearData();
}

// A log for which the rack has no room any more counts as arrived.
void WoodMachineView_4_1::ClearPendingRawWood() {
  // With 6 registered and 4 landed, two logs go back and both counts end at 4. If the rack takes
  // only one of them, both end at 5.
  while (regRawWoodCount_ > curRawWoodCount_ && buildView_4_.TryAddWood_AutoReg(1, kRack)) {
    --regRawWoodCount_;
  }
  curRawWoodCount_ = regRawWoodCount_;
}

bool WoodMachineView_4_1::TryRegWood() {
  if (!CanRegWood()) return false;
  ++regRawWoodCount_;
  return true;
}

bool WoodMachineView_4_1::TryRemoveWood(int count) {
  if (curRawWoodCount_ < count) return false;
  // Both counts drop together, or pressed logs would go on using up the limit of 16.
  curRawWoodCount_ -= count;
  regRawWoodCount_ -= count;
  return true;
}

void WoodMachineView_4_1::Update() {
  AutoGetWood();
  AutoCreateBigWood();
  flyViewLiteManager_.Update();
  forkliftView.Update();
}

void WoodMachineView_4_1::AutoGetWood() {
  autoGetWoodTime_ += FrameTime::Delta() * Boost() * GetLocalSpeedMul();
  if (autoGetWoodTime_ <= kSecondsPerLog) return;
  // The timer runs in scaled time, so at a boost of 1 and a step factor of 2 a log is due every
  // half second. Any excess is dropped, and a long frame still draws one log.
  autoGetWoodTime_ = 0;
  // Room is checked before the rack is touched, because TryRemoveWood takes the log at once. It
  // also means that TryRegWood below succeeds.
  if (!CanRegWood()) return;

  const std::optional<TransData> slot = buildView_4_.TryRemoveWood(kRack);
  if (!slot) {
    wood0WorkFX_->Stop();
    return;
  }
  TryRegWood();
  flyViewLiteManager_.AddFlyAni(FlyFromSlot(
      "wood_0", *slot, *woodTargetPos_, kFlightSpeed * Boost(), true, [this] { AddWood(); },
      kFlightHeight));
  wood0WorkFX_->Play();
}

void WoodMachineView_4_1::AutoCreateBigWood() {
  // The outlet is tested first, since a successful TryRemoveWood has already used up the logs. The
  // other way round, four would be lost on a tick while a block still lies there.
  if (hasTempWood4_ || !TryRemoveWood(kLogsPerBlock)) return;
  hasTempWood4_ = true;

  buildView_4_.enterAnim->SetTrigger("Press");
  // The last slide left the node at its waiting place, so it goes back to the start.
  tempWood4Trans_->SetPose(newWood4StartTrans_->Position(), newWood4StartTrans_->Rotation());
  tempWood4Trans_->SetActive(true);
  createBigWoodTween_ = tween::Move(tempWood4Trans_, newWood4WaitTrans_->Position(), kSlideSeconds)
                            .SetEase(Ease::Linear)
                            .SetOwner(this)
                            .OnComplete([this] { tempWood4IsReady_ = true; });
}

bool WoodMachineView_4_1::TryGetBigWood() {
  if (!tempWood4IsReady_) return false;
  hasTempWood4_ = tempWood4IsReady_ = false;
  tempWood4Trans_->SetActive(false);
  return true;
}

float WoodMachineView_4_1::GetLocalSpeedMul() const {
  // Step 2, for example, gives 2 / 5 + 1 = 1.4.
  return static_cast<float>(buildView_4_.buildInfo->GetShowStep()) / kLastStep + 1;
}

void WoodMachineView_4_1::RefreshSpeed() {
  createBigWoodTween_.SetTimeScale(Boost());
  forkliftView.RefreshSpeed();
}

}  // namespace millrace
