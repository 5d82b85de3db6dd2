/*
 * Draws a row per entry of SignMgr's list, before opening and again on each SignDayChange message;
 * InitCtrl must set the row pattern before the first Refresh.
 */
#include "ui/dormant/sign_window.h"

#include "economy/dormant/sign_mgr.h"
#include "foundation/nq_tools.h"

namespace millrace {

const RegisterComponent<SignWindow> kSignWindow;

void SignWindow::InitCtrl() { days_.SetPattern(GetNode().Require("panelDay/dayPrefab")); }

void SignWindow::InitMsg() {
  bindings.Click(GetNode().Require<PointerTarget>("btnClose"), this, &SignWindow::CloseWindow);
  bindings.Message(SendType::SignDayChange, this, &SignWindow::Refresh);
}

void SignWindow::Refresh() { days_.Show(SignMgr::Instance().SignInfoList()); }

}  // namespace millrace
