/*
 * Runs the recycling area of one factory by passing work to its storage, upgrade, visual and truck
 * controllers. SetData switches it on, Update drives it each frame, ClearData saves and switches
 * it off, and Dispose also ends its messages. Two flags steer this: one says the module is active,
 * the other that it is also usable, as the visual controller judges. Most work and the upgrade
 * queries wait for the second.
 */
#include "recycle/factory_recycle_module.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "foundation/messages/send.h"
#include "foundation/nq_tools.h"
#include "recycle/factory_recycle_module_context.h"
#include "recycle/factory_recycle_module_visual_controller.h"
#include "recycle/intake/queue_path_member.h"
#include "recycle/storage/factory_recycle_module_storage_controller.h"
#include "recycle/trucks/factory_recycle_truck_manager.h"
#include "recycle/upgrades/factory_recycle_balance_estimator.h"
#include "recycle/upgrades/factory_recycle_module_upgrade_controller.h"
#include "world/camera/camera_view_mgr.h"
#include "world/factory_view.h"
#include "world/factory_view_mgr.h"

namespace millrace {

// Null when no factory is in view, so callers must check.
FactoryRecycleModule* FactoryRecycleModule::Current() {
  const FactoryView* view = FactoryViewMgr::Instance().GetCurrentFactoryView();
  return view ? view->factoryRecycleModule.get() : nullptr;
}

// The truck manager is handed the context and the upgrade and storage controllers, so these must
// be built before it.
FactoryRecycleModule::FactoryRecycleModule(Node* parentTrans, int factoryID)
    : factoryID_(factoryID),
      context_(std::make_unique<FactoryRecycleModuleContext>(parentTrans)),
      storageController_(
          std::make_unique<FactoryRecycleModuleStorageController>(factoryID, *context_)),
      upgradeController_(
          std::make_unique<FactoryRecycleModuleUpgradeController>(factoryID, *context_)),
      visualController_(std::make_unique<FactoryRecycleModuleVisualController>(factoryID)),
      truckManager_(std::make_unique<FactoryRecycleTruckManager>(
          factoryID, *context_, *upgradeController_, *storageController_)) {
  // Messages can arrive while the module is switched off, so the handlers that touch the view
  // check its flags first.
  Send::RegisterMsg(SendType::SaveGame, this, &FactoryRecycleModule::OnSaveGame);
  Send::RegisterMsg(SendType::FloorUnlock, this, &FactoryRecycleModule::OnFloorUnlock);
  Send::RegisterMsg(SendType::FactoryRecycleModuleUnlockButtonClick, this,
                    &FactoryRecycleModule::OnUnlockButtonClick);
  Send::RegisterMsg(SendType::GoldChange, this, &FactoryRecycleModule::OnGoldChange);
}

FactoryRecycleModule::~FactoryRecycleModule() = default;

// If the context cannot be created, the module stays inactive and a later call can try again. The
// active flag is set before the refreshes because they read it.
void FactoryRecycleModule::SetData() {
  if (!EnsureInitialized()) return;
  context_->SetActive(true);
  isActive_ = true;
  RefreshBalanceEstimate();
  RefreshStorageFullTip();
  RefreshModuleState();
}

void FactoryRecycleModule::Update() {
  if (!isModuleUsable_) return;
  upgradeController_->Update();
  truckManager_->Update();
  storageController_->TryAutoSaveStorage();
  balanceRefreshTimer_ += FrameTime::Delta();
  // The refresh sets the timer back to zero, so time beyond the interval is dropped and not
  // carried over.
  if (balanceRefreshTimer_ >= BALANCE_REFRESH_INTERVAL) RefreshBalanceEstimate();
  RefreshStorageFullTip();
}

// Saving comes first, while the storage still holds its contents. The flags fall before the camera
// and tip refreshes, which read them and so switch both off for this module.
void FactoryRecycleModule::ClearData() {
  storageController_->SaveData(true);
  upgradeController_->ResetRuntimeState();
  isActive_ = isModuleUsable_ = false;
  visualController_->ResetRuntimeState();
  truckManager_->ClearData();
  storageController_->ClearData();
  RefreshCameraAreaState();
  RefreshStorageFullTip();
  context_->SetActive(false);
  balanceRefreshTimer_ = 0;
  currentBalanceEstimate_ = {};
}

void FactoryRecycleModule::Dispose() {
  // Unregistering first keeps a message from reaching the module while it is being cleared.
  Send::UnregisterAll(this);
  ClearData();
}

bool FactoryRecycleModule::EnsureInitialized() {
  // An active module is already bound. ClearData drops the flag, so the next SetData binds the
  // controllers again.
  if (isActive_) return true;
  if (!context_->EnsureCreated()) return false;
  visualController_->Bind(*context_);
  upgradeController_->Bind();
  return true;
}

void FactoryRecycleModule::RefreshModuleState() {
  const auto change = visualController_->Refresh();
  isModuleUsable_ = isActive_ && visualController_->IsModuleUsable();
  // This gives the platform its length, so it comes before the logs.
  upgradeController_->RefreshView(isModuleUsable_);
  // The save is restored only when the main model has just become visible; a refresh after a later
  // floor unlock must not load it over what is stored by then.
  if (change.becameMainModelVisible) storageController_->TryRestoreStorageFromSave();
  RefreshCameraAreaState();
}

// A factory that slides out is cleared after the next one has come, and must leave it the camera.
void FactoryRecycleModule::RefreshCameraAreaState() {
  // If A is cleared while B is current and active, B decides the camera area. If A is still
  // current, its own flag is already false and the area goes off.
  const FactoryRecycleModule* shown = isActive_ ? this : Current();
  CameraViewMgr::Instance().SetRecycleModuleCameraAreaActive(
      shown && shown->isActive_ && shown->visualController_->IsVisualActive());
}

void FactoryRecycleModule::RefreshStorageFullTip() {
  // The active flag comes first, so a cleared module hides the tip however full its storage is.
  NQTools::SetExpandActive(context_->StorageMaxTipRoot, isActive_ && IsStorageFull());
}

void FactoryRecycleModule::RefreshBalanceEstimate() {
  balanceRefreshTimer_ = 0;
  currentBalanceEstimate_ = FactoryRecycleBalanceEstimator::BuildEstimate(factoryID_);
}

// --- Messages ---

void FactoryRecycleModule::OnSaveGame() { storageController_->SaveData(true); }

void FactoryRecycleModule::OnFloorUnlock() {
  if (isActive_) RefreshModuleState();
}

void FactoryRecycleModule::OnUnlockButtonClick(const Payload& payload) {
  // Each module hears every click, so one that carries another factory's id is ignored.
  if (!isActive_ || payload.Find<int>(0) != factoryID_) return;
  RefreshModuleState();
  // Sent after the refresh, so listeners that ask the module find its new state.
  Send::SendMsg(SendType::FactoryRecycleModuleStateRefresh, factoryID_);
}

void FactoryRecycleModule::OnGoldChange() {
  // Gold affects what can be bought, not whether the module is usable, so only the upgrade view is
  // refreshed.
  if (isModuleUsable_) upgradeController_->RefreshView(true);
}

// --- Storage ---

bool FactoryRecycleModule::TryStoreQueueWood(const QueuePathMember* queueMember) {
  // A null member or an unusable module returns false before the storage is touched.
  return queueMember && isModuleUsable_ && storageController_->TryStoreWood(queueMember->tempKey);
}

bool FactoryRecycleModule::HasStorage() const {
  return isModuleUsable_ && storageController_->HasStorage();
}

bool FactoryRecycleModule::HasAnyStoredWoodObject() const {
  // Unlike HasStorage, this asks the storage whether or not the module is usable.
  return storageController_->HasAnyStoredWoodObject();
}

bool FactoryRecycleModule::IsStorageFull() const { return storageController_->IsStorageFull(); }

// --- Lanes ---

int FactoryRecycleModule::ConveyorSpeedLevel() const {
  return upgradeController_->GetWindowUpgradeLevel(FactoryRecycleUpgradeType::ConveyorSpeed);
}

int FactoryRecycleModule::ParkConveyorStage() const {
  // Integer division makes stages count from 1: level 0 is stage 1, and level
  // LEVELS_PER_CONVEYOR_STAGE is the first of stage 2.
  return ConveyorSpeedLevel() / LEVELS_PER_CONVEYOR_STAGE + 1;
}

std::span<const FactoryRecycleConveyorLaneData> FactoryRecycleModule::ActiveParkConveyorLaneList()
    const {
  return context_->GetParkConveyorLaneList(ParkConveyorStage());
}

int FactoryRecycleModule::ParkConveyorLaneCount() const {
  return static_cast<int>(ActiveParkConveyorLaneList().size());
}

int FactoryRecycleModule::ParkConveyorPathVersion() const {
  const int stage = ParkConveyorStage();
  // Stages before the double conveyor share version 1, so moving between them does not look like a
  // change of path. From there on each stage is its own version.
  return stage >= DOUBLE_CONVEYOR_START_STAGE ? stage : 1;
}

float FactoryRecycleModule::ParkConveyorSpeedMul() const {
  const auto speed = static_cast<float>(upgradeController_->GetWindowUpgradeValue(
      FactoryRecycleUpgradeType::ConveyorSpeed, ConveyorSpeedLevel()));
  // A value equal to the reference gives the base multiplier on one lane and half of it on each of
  // two. The lower bound of 1 avoids dividing by zero when the stage has no lanes.
  return speed * PARK_CONVEYOR_BASE_SPEED_MUL / PARK_CONVEYOR_REFERENCE_VALUE /
         static_cast<float>(std::max(ParkConveyorLaneCount(), 1));
}

// --- What is left to buy ---

bool FactoryRecycleModule::HasUpgradeableObject() const {
  return TryGetUpgradeableTarget() != nullptr;
}

bool FactoryRecycleModule::HasWindowUpgradeableItem() const {
  return isModuleUsable_ && upgradeController_->HasWindowUpgradeableItem();
}

bool FactoryRecycleModule::HasGoldUpgradeableItem() const {
  return isModuleUsable_ && upgradeController_->HasGoldUpgradeableItem();
}

Handle<Node> FactoryRecycleModule::ParkRootTransform() const { return context_->ItemGO; }

Handle<Node> FactoryRecycleModule::TryGetUnlockButtonTransform() const {
  // This depends on the button alone, since the module may not be usable yet while it waits to be
  // unlocked.
  if (!visualController_->IsUnlockButtonActive()) return nullptr;
  return visualController_->UnlockButtonTransform();
}

Handle<Node> FactoryRecycleModule::TryGetUpgradeableTarget() const {
  return isModuleUsable_ ? upgradeController_->TryGetUpgradeableTarget() : nullptr;
}

Handle<Node> FactoryRecycleModule::TryGetGoldUpgradeableTarget() const {
  return isModuleUsable_ ? upgradeController_->TryGetGoldUpgradeableTarget() : nullptr;
}

Handle<Node> FactoryRecycleModule::TryGetWindowUpgradeTarget() const {
  return isModuleUsable_ ? upgradeController_->TryGetWindowUpgradeTarget() : nullptr;
}

// --- For developers ---

void FactoryRecycleModule::DebugFillStorage(int count) {
  if (!isModuleUsable_) return;
  // A count of zero or less stores nothing. The result of each attempt is not looked at, so fewer
  // than the count may be stored.
  for (int i = 0; i < count; ++i) {
    storageController_->TryStoreWood(
        FactoryRecycleModuleStorageController::STANDARD_STORAGE_CHECK_WOOD_KEY, true);
  }
}

void FactoryRecycleModule::DebugClearStorage() {
  if (isModuleUsable_) storageController_->DiscardAll();
}

void FactoryRecycleModule::DebugResetWindowUpgrades() {
  if (isModuleUsable_) upgradeController_->DebugResetWindowUpgrades();
}

void FactoryRecycleModule::LogBalanceSummary() const {
  // Prints the estimate kept from the last refresh, which can be up to about one interval old, or
  // an empty one after ClearData.
  Log::Info("{}", FactoryRecycleBalanceEstimator::BuildDebugSummary(currentBalanceEstimate_));
}

}  // namespace millrace
