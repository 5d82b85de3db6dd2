/*
 * Plays the stage show as a coroutine, one at a time for the whole game. PlayStageChange sets a
 * global flag, locks the camera drag and listens for WorldChange; Finish undoes all three, whether
 * the coroutine reaches its end or OnWorldChange stops it.
 */
#include "ui/recycle/factory_upgrade_window_animation_controller.h"

#include "foundation/co_delegator.h"
#include "foundation/messages/send.h"
#include "ui/recycle/factory_upgrade_window.h"
#include "world/camera/camera_view_mgr.h"

namespace millrace {
namespace {

using Controller = FactoryUpgradeWindowAnimationController;

constexpr std::string_view kMainWindow = "MainWindow";
constexpr Vec2 kScreenCenter{0.5f};

struct StageShow {
  bool isPlaying = false;
};

}  // namespace

bool Controller::IsStageChangePlaying() { return Global<StageShow>().isPlaying; }

void Controller::PlayStageChange(const Node* target) {
  // Tests and sets the flag in one step. The null test comes first, so a call without a target
  // leaves the flag alone.
  if (!target || std::exchange(Global<StageShow>().isPlaying, true)) return;
  // Read before the lock, so that Finish leaves the drag locked if it was off before the show.
  wasCameraDragEnabled_ = CameraViewMgr::Instance().IsCameraDragEnabled();
  CameraViewMgr::Instance().LockCameraDrag(true);
  Send::RegisterMsg(SendType::WorldChange, this, &Controller::OnWorldChange);
  stageChangeCoroutine_ = CoDelegator::Coroutine(CoStageChange(target->Position()));
}

Task Controller::CoStageChange(Vec3 target) {
  WindowMgr& windows = WindowMgr::Instance();
  // A main window that was closed before the show is not opened after it.
  const bool wasMainWindowOpen = windows.IsOpen(kMainWindow);
  windows.CloseWindow<FactoryUpgradeWindow>();
  if (wasMainWindowOpen) windows.CloseWindow(kMainWindow);
  CameraViewMgr::Instance().LookAtTarget(target, kScreenCenter);
  co_await Seconds(STAGE_CHANGE_VIEW_DURATION);

  if (wasMainWindowOpen) windows.OpenWindow(kMainWindow);
  windows.OpenWindow<FactoryUpgradeWindow>();
  Finish();
}

void Controller::OnWorldChange() {
  stageChangeCoroutine_.Stop();
  Finish();
}

void Controller::Finish() {
  if (!std::exchange(Global<StageShow>().isPlaying, false)) return;
  Send::UnregisterMsg(SendType::WorldChange, this, &Controller::OnWorldChange);
  CameraViewMgr::Instance().LockCameraDrag(!wasCameraDragEnabled_);
}

}  // namespace millrace
