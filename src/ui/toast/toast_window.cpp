/*
 * Shows a line of text for 1.5 seconds, then triggers the closing animation and closes the window
 * half a second later. Update keeps the time, and coDelay_ marks the closing phase, in which
 * neither the clock nor a tap does anything more.
 */
#include "ui/toast/toast_window.h"

#include "engine/anim/animator.h"
#include "engine/core/frame_time.h"
#include "engine/ui/graphics/text.h"
#include "foundation/util.h"
#include "ui/toast/msg_tip_window.h"

namespace millrace {
namespace {

constexpr float kShowSeconds = 1.5f;
constexpr float kCloseSeconds = 0.5f;

}  // namespace

const RegisterComponent<MsgTipWindow> kMsgTipWindow;
const RegisterComponent<ZQMsgTipWindow> kZQMsgTipWindow;

void ToastWindow::ShowTip(std::string_view key, FormatArgs args) {
  Util::SetTextFormat(txtTitle_, key, std::move(args));
  WindowMgr::Instance().OpenWindow(Type().name);
}

void ToastWindow::InitCtrl() {
  txtTitle_ = GetNode().Require<Text>("Root/imgBG/txtTitle");
  anim_ = GetNode().Find<Animator>("Root/imgBG");
  btnClose_ = GetNode().Require<PointerTarget>("Root/btnClose");
}

void ToastWindow::OnPreOpen() { curTime_ = 0; }

void ToastWindow::OnOpen() {
  if (anim_) anim_->Rebind();
  // A close still pending from the last showing would otherwise cut this one short.
  coDelay_.Stop();
}

void ToastWindow::InitMsg() { bindings.Click(btnClose_, this, &ToastWindow::OnBtnCloseClick); }

void ToastWindow::Update() {
  if (coDelay_.IsRunning()) return;
  curTime_ += FrameTime::Delta();
  if (curTime_ < kShowSeconds) return;
  curTime_ = 0;
  if (anim_) anim_->SetTrigger("Close");
  coDelay_ = CallAfter(kCloseSeconds, this, [this] { CloseWindow(); });
}

void ToastWindow::OnBtnCloseClick() {
  // Moves the clock to its limit, so the next Update closes the toast the same way as when time
  // runs out.
  if (!coDelay_.IsRunning()) curTime_ = kShowSeconds;
}

}  // namespace millrace
