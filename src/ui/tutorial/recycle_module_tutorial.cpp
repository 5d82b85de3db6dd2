/*
 * Waits for a moment when the recycle park can be shown, then moves the camera there. Messages
 * about floors and parks set pendingWorldID_, and a task tries again every 0.1 seconds until the
 * unlock button exists and the new floor's window is gone. If the saved game has not seen this
 * tutorial in any world, the camera and the main window are also taken from the player. lock_
 * remembers how they were until the button is tapped or Clear is called.
 */
#include "ui/tutorial/recycle_module_tutorial.h"

#include "economy/factory/factory_mgr.h"
#include "foundation/messages/send.h"
#include "recycle/factory_recycle_module.h"
#include "ui/floors/new_floor_window.h"
#include "ui/tutorial/guide_window.h"
#include "ui/tutorial/side_tutorial.h"
#include "world/camera/camera_view_mgr.h"

namespace millrace {

namespace {

constexpr int RECYCLE_MODULE_MIN_LOCAL_FLOOR_ID = 4;
constexpr float RECYCLE_MODULE_TUTORIAL_DELAY = 0.1f;
constexpr Vec2 RECYCLE_MODULE_UNLOCK_MASK_SIZE{360, 360};
constexpr std::string_view kMainWindow = "MainWindow";

int CurWorldID() { return FactoryMgr::Instance().CurWorldID(); }

// Of the park in view, while that offers one.
Handle<Node> UnlockButton() {
  const FactoryRecycleModule* park = FactoryRecycleModule::Current();
  return park ? park->TryGetUnlockButtonTransform() : nullptr;
}

bool IsNewFloorShown() { return WindowMgr::Instance().IsOpen(TypeName<NewFloorWindow>()); }

}  // namespace

void RecycleModuleTutorial::Init() {
  using Self = RecycleModuleTutorial;
  Send::RegisterMsg(SendType::FloorUnlock, this, &Self::OnFloorUnlock);
  Send::RegisterMsg(SendType::NewFloorWindowClosed, this,
                    &Self::ScheduleRecycleModuleTutorialRetry);
  Send::RegisterMsg(SendType::FactoryRecycleModuleUnlockButtonClick, this,
                    &Self::FinishRecycleModuleSideTutorial);
  Send::RegisterMsg(SendType::FactoryRecycleModuleStateRefresh, this, &Self::OnStateRefresh);
}

void RecycleModuleTutorial::Clear() {
  FinishRecycleModuleSideTutorial();
  ClearPendingRecycleModuleTutorial();
  Send::UnregisterAll(this);
}

void RecycleModuleTutorial::OnFloorUnlock(const Payload& payload) {
  const std::optional<int> floorID = payload.Find<int>(0);
  // Local floors 1 to 3 ask for nothing; floor 4 is the first that does. A message without a floor
  // is ignored.
  if (floorID && FloorInfo::LocalFloorID(*floorID) >= RECYCLE_MODULE_MIN_LOCAL_FLOOR_ID) {
    TryRequestRecycleModuleTutorial(CurWorldID());
  }
}

void RecycleModuleTutorial::OnStateRefresh(const Payload& payload) {
  const int current = FactoryMgr::Instance().CurFactoryID();
  // A message without a factory gives an empty optional, which equals no number, so it is ignored
  // like one about another factory.
  if (payload.Find<int>(0) == current && UnlockButton())
    TryRequestRecycleModuleTutorial(FactoryMgr::GetWorldID(current));
}

void RecycleModuleTutorial::TryRequestRecycleModuleTutorial(int worldID) {
  if (worldID != CurWorldID() || SideTutorial::HasShownRecycleModule(worldID)) return;
  pendingWorldID_ = worldID;
  // While the new floor's window is open only the wish is noted, and the message of its closing
  // starts the retries.
  if (!IsNewFloorShown()) ScheduleRecycleModuleTutorialRetry();
}

void RecycleModuleTutorial::ScheduleRecycleModuleTutorialRetry() {
  // Several messages within the delay share one task.
  if (!pendingWorldID_ || hasRetryTask_) return;
  hasRetryTask_ = true;
  CallAfter(RECYCLE_MODULE_TUTORIAL_DELAY, this, [this] {
    // Must be cleared before the attempt, which may schedule the next one and would be turned away
    // by the flag.
    hasRetryTask_ = false;
    TryBeginRecycleModuleTutorial();
  });
}

void RecycleModuleTutorial::TryBeginRecycleModuleTutorial() {
  // An empty value differs from every world as well, so a task that outlives a clear or a change
  // of world stops here.
  if (pendingWorldID_ != CurWorldID()) return ClearPendingRecycleModuleTutorial();
  const Handle<Node> button = UnlockButton();
  if (!button || IsNewFloorShown()) {
    ScheduleRecycleModuleTutorialRetry();
    return;
  }
  ClearPendingRecycleModuleTutorial();
  // Marked for this world alone, whereas the flag checked below holds for all worlds. A second
  // world therefore gets the camera move without the lock.
  SideTutorial::MarkRecycleModuleShown(CurWorldID());
  CameraViewMgr::Instance().LookAtTarget(button->Position());

  constexpr auto kType = UntriggeredTutorialType::FactoryRecycleModuleUnlock;
  if (SideTutorial::HasTriggeredTutorial(kType)) return;
  SideTutorial::SetUntriggeredTutorial(kType, true);
  BeginRecycleModuleSideTutorialLock(*button);
}

void RecycleModuleTutorial::BeginRecycleModuleSideTutorialLock(Node& button) {
  CameraViewMgr& camera = CameraViewMgr::Instance();
  WindowMgr& windows = WindowMgr::Instance();
  // Both states have to be read before the calls below change them.
  lock_ = Lock{camera.IsCameraDragEnabled(), windows.IsOpen(kMainWindow)};
  camera.LockCameraDrag(true);
  if (lock_->wasMainWindowOpen) windows.CloseWindow(kMainWindow);
  if (const auto guide = windows.OpenWindow<GuideWindow>()) {
    guide->SetSideTutorialTarget(&button, RECYCLE_MODULE_UNLOCK_MASK_SIZE);
  }
}

void RecycleModuleTutorial::FinishRecycleModuleSideTutorial() {
  // Emptying lock_ first makes a repeated call do nothing, so the button's message and Clear can
  // both end up here.
  const std::optional<Lock> lock = std::exchange(lock_, std::nullopt);
  if (!lock) return;
  // If dragging was off before the tutorial, this passes true and it stays off.
  CameraViewMgr::Instance().LockCameraDrag(!lock->wasCameraDragEnabled);
  WindowMgr::Instance().CloseWindow<GuideWindow>();
  if (lock->wasMainWindowOpen) WindowMgr::Instance().OpenWindow(kMainWindow);
}

}  // namespace millrace
