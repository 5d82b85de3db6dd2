/*
 * Shows one harvest truck on its ring, fells trees with it and carries its upgrade marks. SetData
 * binds the view to the truck's data, and from then on UpdateRotate places the truck by the angle
 * it is handed. A hit looks for trees in an arc near the truck, and if there are some, stored wood
 * turns into logs on the ground and into coins. truckInfo_ doubles as the sign that the view is in
 * use, so most methods do nothing while it is null.
 */
#include "floors/harvest/truck_view_base.h"

#include "economy/factory/factory_mgr.h"
#include "economy/factory/truck_info.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "floors/harvest/truck_ani_get_proxy.h"
#include "foundation/messages/send.h"
#include "foundation/nq_tools.h"
#include "ui/effects/show_tip_mgr.h"
#include "ui/tutorial/tutorial_mgr.h"
#include "ui/widgets/click_proxy.h"
#include "world/camera/camera_view_mgr.h"
#include "world/factory_view.h"
#include "world/house/factory_house_proxy.h"
#include "world/logs/drop_wood_view.h"
#include "world/logs/factory_drop_wood_proxy.h"
#include "world/scene_lookup.h"
#include "world/trees/factory_tree_proxy.h"

namespace millrace {
namespace {

constexpr int kMaxLogsPerHit = 5;
constexpr Vec3 kLogSpawnOffset{0, 1, 0};
constexpr Vec3 kEarnTextOffset{0, 3, 0};

// Above the window that a tap opens.
constexpr Vec2 kFollowViewportPos{0.5f, 0.65f};

}  // namespace

TruckViewBase::TruckViewBase(Node* itemGO, FactoryView* factoryView)
    : FloorView(itemGO, factoryView), rotateRoot_(itemGO->Require("RotateRoot")) {
  if (const auto arm = itemGO->Get<TruckAniGetProxy>()) truckArmAni_ = arm->truckArmAni;
  coreTruck = rotateRoot_ ? rotateRoot_->Child(0) : nullptr;
  // Leaving here keeps the upgrade models, effect and tip empty, and no click handler is added.
  // SetData then sees the missing truck and leaves the view idle.
  if (!coreTruck) {
    Log::Error("'{}' has no truck", itemGO->Path());
    return;
  }
  upgradeModelList_ = RequireChildrenOf(*coreTruck, "upgrade");
  upgradeFX_ = coreTruck->Find<ParticleSystem>("upgradeFX");
  upgradeTips_ = coreTruck->Require("truckUpgradeTip");
  coreTruck->GetOrAdd<ClickProxy>()->OnMouseUpAsButtonEvent.Add(this,
                                                                &TruckViewBase::OnClickUpgradeTips);
}

void TruckViewBase::SetData(millrace::FloorInfo* floorInfo, float height) {
  FloorView::SetData(floorInfo, height);
  truckInfo_ = dynamic_cast<TruckInfo*>(floorInfo);
  if (!truckInfo_) return Log::Error("info丢失了 为什么？");
  // After this, a set truckInfo_ means that coreTruck exists too. RefreshOffsetPos and TryDropWood
  // rely on that and check only truckInfo_.
  if (!coreTruck) truckInfo_ = nullptr;  // With nothing to show, the view lies idle.

  RefreshOffsetPos();
  // Gives the root a rotation from this truck's data at once, until the first shared angle
  // arrives.
  UpdateRotate(0);
  factoryView->PreloadNextFloorPrefab(floorInfo, true);
  // The animator starts afresh when the factory's scene is shown, which is still to come.
  CallAfter(0, this, [this] {
    if (truckArmAni_) truckArmAni_->SetBool("IsWork", true);
  });
  RefreshUpgradeTips();
}

void TruckViewBase::RefreshOffsetPos() {
  if (!truckInfo_) return;
  truckInfo_->RefreshRotateAngleOffset();
  truckInfo_->RefreshOffsetPos();
  // The truck stands off to the side of its root, so turning the root carries it round a circle:
  // an offset of 12 makes a radius of 12.
  coreTruck->SetLocalPosition(kRight * truckInfo_->targetOffset);
}

void TruckViewBase::UpdateRotate(float angle) {
  if (!truckInfo_) return;
  // The angle handed in is the same for every truck of the ring. The data turns it into this
  // truck's own curAngle, which is what the root shows.
  truckInfo_->UpdateRotate(angle);
  rotateRoot_->SetLocalEuler({0, truckInfo_->curAngle, 0});
}

// --- Felling ---

void TruckViewBase::PlayHitEffect(float offsetT, float hitRange) {
  if (!truckInfo_) return;
  const auto arc =
      NQTools::GetAngleRange(truckInfo_->targetOffset, truckInfo_->curAngle, hitRange, offsetT);
  // The number of trucks selects the ring of trees to search, and the arc narrows it to those near
  // the tool.
  const int ring = truckInfo_->FactoryInfo().factoryHouseInfo.GetTruckCount();
  factoryView->factoryTreeProxy->GetTreeViewListNonAlloc(ring, arc.start, arc.end,
                                                         hitTreeViewList_);

  for (TreeView* tree : hitTreeViewList_) tree->PlayHitEffect(truckInfo_->TruckNumber());
  // A swing that meets no tree drops nothing and leaves the stored wood as it is.
  if (!hitTreeViewList_.empty()) TryDropWood();
}

void TruckViewBase::TryDropWood() {
  if (!truckInfo_ || truckInfo_->woodStorageCount <= 0) return;
  int dropped = 0;
  // The number of tries is fixed before the loop, because the storage shrinks inside it. With 8
  // logs stored there are 5 tries, with 3 stored there are 3.
  for (int tries = std::min(truckInfo_->woodStorageCount, kMaxLogsPerHit); tries > 0; --tries) {
    DropWoodView* log =
        factoryView->factoryDropWoodProxy->DropNewWood(coreTruck->Position() + kLogSpawnOffset);
    // A log that could not be dropped stays in storage for a later hit. If one of 5 tries fails
    // with 8 stored, 4 remain and AddCoin gets 4.
    if (!log) continue;
    log->InitGainData(truckInfo_->GetSingleWoodGain());
    --truckInfo_->woodStorageCount;
    ++dropped;
    // AddCoin counts the log once more. Saved progress and the targets are in that double unit.
    Send::SendMsg(SendType::AddAchievement, AchievementType::Product, truckInfo_->GetProductID(), 1,
                  truckInfo_->FactoryInfo().FactoryID());
  }
  if (dropped > 0) truckInfo_->AddCoin(dropped);
}

void TruckViewBase::ShowEarn(double gain) { ShowEarnAt(kEarnTextOffset, gain); }

void TruckViewBase::ShowEarnAt(Vec3 offset, double gain) {
  if (coreTruck) ShowTipMgr::Instance().ShowGain(coreTruck->Position() + offset, gain, this);
}

// --- Upgrades ---

void TruckViewBase::RefreshAnimSpeed() {
  // The arm swings at the pace of the boost, so a boost of 2 also brings the events in its clip
  // twice as often.
  if (truckArmAni_) truckArmAni_->SetSpeed(FactoryMgr::Instance().GetBoostSpeedMul());
}

void TruckViewBase::PlayUpgradeFX() {
  if (upgradeFX_) upgradeFX_->Play();
}

void TruckViewBase::ShowStepModel() {
  if (!truckInfo_) return;
  for (int step = 0; step < std::ssize(upgradeModelList_); ++step) {
    // The models add up: step 2 shows the first three and hides the rest. A step beyond the last
    // model simply shows them all.
    NQTools::SetExpandActive(upgradeModelList_[step], step <= truckInfo_->GetShowStep());
  }
}

void TruckViewBase::RefreshUpgradeTips() {
  NQTools::SetExpandActive(upgradeTips_, truckInfo_ && truckInfo_->CanUpgrade());
  // Turned at once, so that a tip that has just appeared does not face the wrong way until the
  // next late update.
  LateUpdateUpgradeTipsLookAt();
}

void TruckViewBase::LateUpdateUpgradeTipsLookAt() {
  const Handle<Camera> camera = CameraViewMgr::Instance().m_camera;
  // Copying the camera's rotation keeps the tip parallel to the screen, wherever on the ring the
  // truck is.
  if (camera && upgradeTips_) upgradeTips_->SetRotation(camera->GetNode().Rotation());
}

void TruckViewBase::OnClickUpgradeTips() {
  // The window could not be closed again, and would cover what the tutorial points at.
  if (TutorialMgr::Instance().IsInTutorial()) return;
  factoryView->factoryHouseProxy->OpenTruckPage();
  FollowWithCamera();
}

void TruckViewBase::FollowWithCamera() const {
  // Follows the truck's node itself, so the view moves along as the ring turns. The truck is held
  // at mid-width and off the middle in height.
  CameraViewMgr::Instance().StartFollowTarget(coreTruck, kFollowViewportPos);
}

}  // namespace millrace
