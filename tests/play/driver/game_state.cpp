#include "play/driver/game_state.h"

#include "economy/factory/factory_mgr.h"
#include "ui/framework/window_mgr.h"
#include "world/camera/camera_view_mgr.h"

namespace millrace::play {

bool IsPlaying() { return IsWindowOpen("MainWindow"); }

bool IsWindowOpen(std::string_view className) { return WindowMgr::Instance().IsOpen(className); }

double UncollectedCoin() {
  const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  return factory ? factory->Coin() : 0;
}

void TurnCameraTo(Vec3 point) { CameraViewMgr::Instance().LookAtTarget(point, Vec2(0.5f)); }

}  // namespace millrace::play
