/*
 * Decides what is seen of a park from two flags: whether its floor is unlocked, read anew at each
 * Refresh, and whether the player has unlocked the park, loaded from the save in Bind. A tap only
 * changes and saves the second flag and sends a message; the scene follows at the next Refresh.
 */
#include "recycle/factory_recycle_module_visual_controller.h"

#include "engine/ui/controls/button.h"
#include "foundation/messages/send.h"
#include "foundation/nq_tools.h"
#include "recycle/factory_recycle_module_context.h"
#include "recycle/park_save_key.h"

namespace millrace {

// Needs a context whose EnsureCreated has succeeded, because ItemGO is used directly.
void FactoryRecycleModuleVisualController::Bind(const FactoryRecycleModuleContext& context) {
  mainModelRoot_ = context.MainModelRoot;
  factoryUIRoot_ = context.ItemGO->Find(FACTORY_UI_PATH);
  unlockButton_ = context.ItemGO->Find<Button>(UNLOCK_BUTTON_PATH);
  isParkRootUnlocked_ = LocalSave::GetBool(ParkSaveKey(MODULE_UNLOCK_SAVE_KEY_PREFIX, factoryID_));
  if (unlockButton_) {
    unlockButton_->onClick.Add(this, &FactoryRecycleModuleVisualController::OnClickUnlockParkRoot);
  }
}

FactoryRecycleModuleVisualController::RefreshResult
FactoryRecycleModuleVisualController::Refresh() {
  const FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(factoryID_);
  const FloorInfo* floor =
      factory ? factory->GetFloorInfoFromLocalID(RECYCLE_MODULE_FLOOR_LOCAL_ID) : nullptr;
  isFloorUnlocked_ = floor && floor->State() == FloorState::Unlock;

  const ModuleVisualState state = GetTargetVisualState();
  // An unchanged state leaves the scene alone and reports nothing. After ResetRuntimeState the
  // stored state is None, which GetTargetVisualState never returns, so the next Refresh applies
  // and reports its state even if it is the same as before.
  if (std::exchange(currentVisualState_, state) == state) return {};
  NQTools::SetExpandActive(factoryUIRoot_, state == ModuleVisualState::FactoryUIOnly);
  NQTools::SetExpandActive(mainModelRoot_, state == ModuleVisualState::MainModelOnly);
  return {.becameMainModelVisible = state == ModuleVisualState::MainModelOnly,
          .visualStateChanged = true};
}

void FactoryRecycleModuleVisualController::OnClickUnlockParkRoot() {
  if (!isFloorUnlocked_ || isParkRootUnlocked_) return;
  // Flag and save are set before the message goes out, so its receivers already find the park
  // unlocked. A second tap stops at the check above.
  isParkRootUnlocked_ = true;
  LocalSave::SetBool(ParkSaveKey(MODULE_UNLOCK_SAVE_KEY_PREFIX, factoryID_), true);
  Send::SendMsg(SendType::FactoryRecycleModuleUnlockButtonClick, factoryID_);
}

bool FactoryRecycleModuleVisualController::IsVisualActive() const {
  return currentVisualState_ == ModuleVisualState::FactoryUIOnly ||
         currentVisualState_ == ModuleVisualState::MainModelOnly;
}

bool FactoryRecycleModuleVisualController::IsUnlockButtonActive() const {
  return currentVisualState_ == ModuleVisualState::FactoryUIOnly && unlockButton_ &&
         unlockButton_->GetNode().ActiveInHierarchy();
}

// Given whether or not the button is showing; IsUnlockButtonActive tells that.
Handle<Node> FactoryRecycleModuleVisualController::UnlockButtonTransform() const {
  return unlockButton_ ? &unlockButton_->GetNode() : nullptr;
}

FactoryRecycleModuleVisualController::ModuleVisualState
FactoryRecycleModuleVisualController::GetTargetVisualState() const {
  // The floor comes first: a park saved as unlocked stays hidden while its floor is locked.
  if (!isFloorUnlocked_) return ModuleVisualState::Hidden;
  return isParkRootUnlocked_ ? ModuleVisualState::MainModelOnly : ModuleVisualState::FactoryUIOnly;
}

}  // namespace millrace
