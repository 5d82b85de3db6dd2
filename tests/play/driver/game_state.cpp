/*
 * Turns a few questions of the driver into calls on the game's managers and keeps no state of its
 * own. WhatHoldsThePlayer asks in a fixed order, from open windows through the tutorial, the main
 * screen and the camera to whatever covers the screen, and gives the first obstacle it meets.
 */
#include "play/driver/game_state.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/host.h"
#include "engine/ui/controls/ui_pointer.h"
#include "ui/framework/window_mgr.h"
#include "ui/tutorial/tutorial_mgr.h"
#include "world/camera/camera_view_mgr.h"

namespace millrace::play {

bool IsPlaying() { return IsWindowOpen("MainWindow"); }

bool IsWindowOpen(std::string_view className) { return WindowMgr::Instance().IsOpen(className); }

double UncollectedCoin() {
  const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  return factory ? factory->Coin() : 0;
}

void TurnCameraTo(Vec3 point) { CameraViewMgr::Instance().LookAtTarget(point, Vec2(0.5f)); }

std::optional<std::string> WhatHoldsThePlayer() {
  constexpr std::string_view kHarmless[] = {"MainWindow", "TopDataWindow", "FlyRewardWindow",
                                            "MsgTipWindow", "ZQMsgTipWindow"};
  std::string windows;
  for (const std::string& window : WindowMgr::Instance().OpenList()) {
    if (std::ranges::count(kHarmless, window) == 0) windows += window + ' ';
  }
  if (!windows.empty()) return windows + "open";
  if (TutorialMgr::Instance().IsInTutorial()) return "the tutorial running";
  if (!IsPlaying() || !IsWindowOpen("TopDataWindow")) return "the main screen closed";
  if (!CameraViewMgr::Instance().IsCameraDragEnabled()) return "the camera locked";

  std::string cover;
  // The probes go along the screen's diagonal: 0.3 of 1000 x 2000 is (300, 600). One point without
  // a hit is enough to call the screen free; otherwise the front cover at the last point, 0.7, is
  // named.
  for (const float place : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}) {
    const std::vector<UiHit> hits = UiPointer::RaycastAll(place * Host::Get().screenSize);
    if (hits.empty()) return std::nullopt;
    cover = hits.front().node->Path();
  }
  return "the screen covered by " + cover;
}

}  // namespace millrace::play
