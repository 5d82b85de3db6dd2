/*
 * Gathers offline earnings in reward_ and pays them out times 1, 2 or 3, by the button used.
 * OpenWindow adds to the sum and shows it; closing, the ad's callback and the diamond button all
 * end in Collect, which empties the sum and closes the window.
 */
#include "ui/rewards/offline_window.h"

#include "economy/ads/my_ad_manager.h"
#include "economy/factory/factory_mgr.h"
#include "foundation/nq_tools.h"
#include "foundation/shell.h"
#include "foundation/tool_mgr.h"
#include "ui/rewards/pay_gold.h"
#include "ui/widgets/controls.h"

namespace millrace {
namespace {

constexpr int kDiamondCost = 50;
constexpr int kAdMultiple = 2;
constexpr int kDiamondMultiple = 3;
constexpr int kFlyingCoins = 20;

bool CanPayDiamonds() { return CurrencyMgr::Instance().Diamond() >= kDiamondCost; }

}  // namespace

const RegisterComponent<OfflineWindow> kOfflineWindow;

void OfflineWindow::InitCtrl() {
  const Node& root = GetNode();
  btnClose_ = root.Require<PointerTarget>("Root/BG/btnClose");
  btnAD_ = root.Require<PointerTarget>("Root/BG/btnAD");
  btnDiamond_ = root.Require<PointerTarget>("Root/BG/btnDiamond");
  tooDear_ = root.Require("Root/BG/btnDiamond/unactive");
  txtCount_ = root.Require<Text>("Root/BG/missionsBg/txtCount");
  SetLabel(root.Require<Text>("Root/BG/btnDiamond/txtCount"), FormatNumber(kDiamondCost));
}

void OfflineWindow::InitMsg() {
  bindings.Click(btnClose_, this, &OfflineWindow::OnCloseClick);
  bindings.Click(btnAD_, this, &OfflineWindow::OnADClick);
  bindings.Click(btnDiamond_, this, &OfflineWindow::OnDiamondClick);
  bindings.Message(SendType::DiamondChange, this, &OfflineWindow::RefreshDiamondButton);
}

void OfflineWindow::OpenWindow(std::int64_t offlineSeconds) {
  const double earned =
      FactoryMgr::Instance().FactorysPerSecondIncome() * static_cast<double>(offlineSeconds);
  // Written as a negated test, so that a NaN stops here as well as zero or a negative sum.
  if (!(earned > 0)) return;
  // If 100 gold still waits and 50 comes in, the label gets 150.
  reward_ += earned;
  SetLabel(txtCount_, ToolMgr::ACNum(reward_));
  WindowMgr::Instance().OpenWindow<OfflineWindow>();
}

void OfflineWindow::RefreshDiamondButton() {
  NQTools::SetExpandActive(tooDear_, !CanPayDiamonds());
}

void OfflineWindow::OnADClick() {
  MyAdManager::Instance().ShowRewardAD(AdType::Offline,
                                       Guard(this, [this] { Collect(kAdMultiple); }));
}

void OfflineWindow::OnDiamondClick() {
  // The overlay only marks the price as too high and the handler stays bound, so the balance is
  // checked again here.
  if (!CanPayDiamonds()) return shell::ShowMsgTip("Not much diamonds");
  Collect(kDiamondMultiple);
  CurrencyMgr::Instance().AddDiamond(-kDiamondCost);
}

// The exchange zeroes the sum as it reads it: 1000 gold with a multiple of 2 pays 2000, and a
// second call finds 0 and only closes.
void OfflineWindow::Collect(int multiple) {
  // An ad reports a moment after it has gone; another button may have been quicker.
  if (reward_ > 0) PayGold(std::exchange(reward_, 0) * multiple, GetNode(), kFlyingCoins);
  CloseWindow();
}

}  // namespace millrace
