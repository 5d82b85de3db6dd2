#include "devtools/performance/cheat_window.h"

#include "devtools/performance/panel_controls.h"
#include "foundation/nq_tools.h"
#include "ui/widgets/controls.h"

namespace millrace {
namespace {

constexpr float kDrawerWidth = 250;

}  // namespace

const RegisterComponent<CheatWindow> kCheatWindow;
const RegisterComponent<CheatWindowButton> kCheatWindowButton;

void CheatPanel::TryShow() const { NQTools::SetExpandActive(node_, true); }
void CheatPanel::TryHide() const { NQTools::SetExpandActive(node_, false); }

void CheatWindow::InitCtrl() {
  panel_ = CheatPanel(GetNode().Require("主界面作弊面板"));
  btnHide_ = GetNode().Require<PointerTarget>("btnHide");
  panel_.TryHide();
  SetShown(btnHide_, false);
}

void CheatWindow::InitMsg() { bindings.Click(btnHide_, this, &CheatWindow::OnHideClick); }

void CheatWindow::Reveal() {
  panel_.TryShow();
  SetShown(btnHide_, true);
}

// The window is stretched over the screen, so this folds it to no width beyond the left edge, and
// the next time unfolds it. Its children hang on its left side.
void CheatWindow::OnHideClick() {
  isHide_ = !isHide_;
  RectTransform& rect = RectTransform::Of(GetNode());
  const float left = isHide_ ? -kDrawerWidth : 0;
  rect.SetOffsets({left, rect.OffsetMin().y}, {left - rect.Size().x, rect.OffsetMax().y});
}

void CheatWindowButton::Start() { BindButton(GetNode(), "", this, &CheatWindowButton::OnClick); }

void CheatWindowButton::OnClick() {
  const auto window = CheatWindow::Instance();
  if (!window) return;
  if (window->HasOpen()) return window->CloseWindow();
  WindowMgr::Instance().OpenWindow<CheatWindow>();
  window->Reveal();
}

}  // namespace millrace
