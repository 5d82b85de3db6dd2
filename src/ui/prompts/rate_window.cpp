/*
 * Binds the two answers: yes has RateMgr show its rating prompt and then closes the window, while
 * no just closes it.
 */
#include "ui/prompts/rate_window.h"

#include "economy/rate_mgr.h"

namespace millrace {

const RegisterComponent<RateWindow> kRateWindow;

void RateWindow::InitMsg() {
  const Node& root = GetNode();
  bindings.Click(root.Require<PointerTarget>("Root/BG/btnYes"), this, &RateWindow::OnYesClick);
  bindings.Click(root.Require<PointerTarget>("Root/BG/btnNo"), this, &RateWindow::CloseWindow);
}

void RateWindow::OnYesClick() {
  RateMgr::Instance().ShowRate();
  CloseWindow();
}

}  // namespace millrace
