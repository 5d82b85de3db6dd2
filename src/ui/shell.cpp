/*
 * Turns plain function calls into toasts and windows. A request is logged first and goes on to its
 * window only if a UIRootTwoD exists, so the callers need not check for one; IsPad instead reads
 * the camera manager directly.
 */
#include "foundation/shell.h"

#include "foundation/text/ref_language.h"
#include "ui/framework/ui_root_two_d.h"
#include "ui/prompts/game_clear_window.h"
#include "ui/prompts/rate_window.h"
#include "ui/rewards/offline_window.h"
#include "ui/toast/msg_tip_window.h"
#include "world/camera/camera_view_mgr.h"

namespace millrace::shell {
namespace {

// The models also run with no interface in the scene; then the log is all that they reach.
template <class Toast>
void ShowToast(std::string_view key, FormatArgs args) {
  Log::Info("Toast: {}", RefLanguage::GetValueParam(key, args));
  if (!UIRootTwoD::Existing()) return;
  // The log above reads args, so they may be moved only here, at their last use.
  if (const Handle<Toast> toast = Toast::Instance()) toast->ShowTip(key, std::move(args));
}

template <class Window>
void OpenPrompt() {
  Log::Info("Window: {}", TypeName<Window>());
  if (UIRootTwoD::Existing()) WindowMgr::Instance().OpenWindow<Window>();
}

}  // namespace

void ShowMsgTip(std::string_view key, FormatArgs args) {
  ShowToast<MsgTipWindow>(key, std::move(args));
}

void ShowZQMsgTip(std::string_view key, FormatArgs args) {
  ShowToast<ZQMsgTipWindow>(key, std::move(args));
}

void OpenOfflineWindow(std::int64_t offlineSeconds) {
  Log::Info("Window: OfflineWindow {}", offlineSeconds);
  if (!UIRootTwoD::Existing()) return;
  // Goes through the window's own OpenWindow, not OpenPrompt, because the seconds must first
  // become a reward; without an income the call is logged but opens nothing.
  if (const auto window = OfflineWindow::Instance()) window->OpenWindow(offlineSeconds);
}

void OpenGameClearWindow() { OpenPrompt<GameClearWindow>(); }

void OpenRateWindow() { OpenPrompt<RateWindow>(); }

bool IsPad() { return CameraViewMgr::Instance().screenType == ScreenType::Pad; }

}  // namespace millrace::shell
