#include "ui/dormant/sign_window.h"

#include "economy/dormant/sign_mgr.h"
#include "foundation/nq_tools.h"

namespace millrace {

const RegisterComponent<SignWindow> kSignWindow;

void SignWindow::InitCtrl() {
  dayPrefab_ = GetNode().Require("panelDay/dayPrefab");
  NQTools::SetExpandActive(dayPrefab_, false);
}

void SignWindow::InitMsg() {
  bindings.Click(GetNode().Require<PointerTarget>("btnClose"), this, &SignWindow::CloseWindow);
  bindings.Message(SendType::SignDayChange, this, &SignWindow::Refresh);
}

void SignWindow::Refresh() {
  const std::vector<SignInfo>& calendar = SignMgr::Instance().SignInfoList();
  while (dayPrefab_ && days_.size() < calendar.size()) {
    days_.emplace_back(*Node::Instantiate(dayPrefab_, dayPrefab_->Parent()));
  }
  for (std::size_t i = 0; i < days_.size(); ++i) {
    i < calendar.size() ? days_[i].Show(calendar[i]) : days_[i].Hide();
  }
}

}  // namespace millrace
