/*
 * Takes a window through opening and closing, with hooks for its subclass, an optional mask and
 * one tween for the animation. DoOpen and DoClose kill the running tween first, so a window that
 * turns round midway does not get the OnOpen or OnClose that was pending. Both set hasOpen_ before
 * they call a hook and test it afterwards, because a hook may reverse the window.
 */
#include "ui/framework/base_window.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/local_asset_mgr.h"
#include "ui/framework/mask_item_view.h"
#include "ui/framework/window_mgr.h"

namespace millrace {
namespace {

bool Scales(OpenAnimType type) {
  return type == OpenAnimType::Scale || type == OpenAnimType::ScaleAndAlpha;
}

bool Fades(OpenAnimType type) {
  return type == OpenAnimType::Alpha || type == OpenAnimType::ScaleAndAlpha;
}

}  // namespace

void BaseWindow::Awake() {
  windowInfo_ = GetNode().GetOrAdd<WindowInfo>();
  canvasGroup_ = GetNode().GetOrAdd<CanvasGroup>();
  if (Info().closeOnEmpty) AddClose();
  InitCtrl();
}

void BaseWindow::AddClose() {
  const Handle<Node> area =
      Node::Instantiate(LocalAssetMgr::Instance().Load_UIPrefab("WindowClose"), &GetNode());
  if (!area) return;
  area->SetName("EmptyClose");
  area->SetLayer(GetNode().GetLayer());
  // First among the children puts it beneath the window's content, so it gets just the taps that
  // the content does not take.
  area->SetSiblingIndex(0);
  area->GetOrAdd<PointerTarget>()->onClick.Add(this, &BaseWindow::CloseWindow);
}

void BaseWindow::CloseWindow() { WindowMgr::Instance().CloseWindow(Type().name); }

void BaseWindow::DoOpen() {
  hasOpen_ = true;
  tweener_.Kill();
  // A closing animation that was killed midway leaves the window shrunk, faded or shifted; this
  // restores the pose.
  ResetWindow();
  OnPreOpen();
  // Any of its hooks may close it again.
  if (hasOpen_) InitMsg();
  if (!hasOpen_) return;
  GetNode().SetActive(true);
  AddMask();
  PlayOpenAnim();
}

void BaseWindow::DoClose(bool needPlay) {
  hasOpen_ = false;
  tweener_.Kill();
  // Unbound before the animation, so that a window on its way out no longer reacts to taps or
  // messages.
  bindings.Clear();
  ClearMsg();
  OnPreClose();
  if (hasOpen_) return;  // One of its hooks has opened it again.
  if (needPlay) {
    PlayCloseAnim();
  } else {
    OnClose();
  }
}

void BaseWindow::OnClose() {
  // Released here and not in DoClose, so the mask stays up until the closing animation has ended.
  ReleaseMask();
  GetNode().SetActive(false);
}

void BaseWindow::ResetWindow() {
  GetNode().SetLocalPosition(Info().openPos);
  GetNode().SetLocalScale(kOne);
  canvasGroup_->alpha = 1;
}

void BaseWindow::PlayOpenAnim() {
  const OpenAnimType type = Info().openAnimType;
  // A sliding window starts at defaultPos and moves to openPos; closing runs the other way.
  if (type == OpenAnimType::Position) GetNode().SetLocalPosition(Info().defaultPos);
  if (Scales(type)) GetNode().SetLocalScale(kZero);
  if (Fades(type)) canvasGroup_->alpha = 0;
  Animate(type, true, &BaseWindow::OnOpen);
}

void BaseWindow::PlayCloseAnim() {
  const OpenAnimType type = Info().closeAnimType;
  // A slide out starts from the full open position even if the slide in was cut short. Scale and
  // alpha carry on from where they are.
  if (type == OpenAnimType::Position) GetNode().SetLocalPosition(Info().openPos);
  Animate(type, false, &BaseWindow::OnClose);
}

void BaseWindow::Animate(OpenAnimType type, bool toOpen, void (BaseWindow::*done)()) {
  if (type == OpenAnimType::None || type == OpenAnimType::Custom) {
    (this->*done)();
    if (type == OpenAnimType::Custom) Log::Error("未实现");
    return;
  }
  // One sequence holds every part, so that killing it leaves no fade running.
  const Sequence parts = Sequence::Create(this);
  const float seconds = Info().animTime;
  // ScaleAndAlpha opens with both parts running from 0 to 1 side by side, as each is inserted at
  // time 0, and closes with both going to 0.
  const float amount = toOpen ? 1 : 0;
  if (type == OpenAnimType::Position) {
    const Vec3 to = toOpen ? Info().openPos : Info().defaultPos;
    parts.Insert(0, tween::LocalMove(&GetNode(), to, seconds));
  }
  if (Scales(type)) parts.Insert(0, tween::Scale(&GetNode(), amount, seconds));
  if (Fades(type)) parts.Insert(0, tween::Fade(canvasGroup_.Get(), amount, seconds));
  tweener_ = parts.SetUnscaled().OnComplete([this, done] {
    // Cleared before the call, so that IsFullyOpen is already true inside OnOpen and a tween
    // started by the hook is not wiped out.
    tweener_ = {};
    (this->*done)();
  });
}

void BaseWindow::AddMask() {
  if (!Info().mask) return;
  // A window reopened during its closing animation skipped OnClose and still holds its old mask,
  // which would otherwise stay on screen.
  ReleaseMask();
  mask_ = WindowMgr::Instance().GetMaskView(GetNode());
}

void BaseWindow::ReleaseMask() {
  if (const Handle<MaskItemView> mask = std::exchange(mask_, nullptr)) mask->ClearData();
}

}  // namespace millrace
