/*
 * Runs the research window and its two tab panels. Each panel fills its own list and shows itself
 * only while the window's type equals its own. A tab click goes to ChangeUpgradeType, which tells
 * both panels, so they switch together. The panels register their clicks and messages in the
 * window's bindings, which InitMsg passes to them.
 */
#include "ui/research/upgrade_window.h"

#include "economy/research/upgrade_mgr.h"
#include "engine/ui/graphics/text.h"
#include "foundation/nq_tools.h"
#include "ui/widgets/free_ads.h"
#include "ui/widgets/pad_scale.h"

namespace millrace {

const RegisterComponent<UpgradeWindow> kUpgradeWindow;

void UpgradePanelProxy::InitCtrl(const Node& window, std::string_view panelPath,
                                 std::string_view tabPath) {
  itemGO_ = window.Require(panelPath);
  btnTitle_ = window.Require<PointerTarget>(tabPath);
  if (itemGO_) list_.Attach(itemGO_->Require("panel"));
}

void UpgradePanelProxy::InitMsg(Bindings& bindings) {
  // An Epic panel follows the diamonds and another one the gold, so a change of the other currency
  // does not redraw it.
  const bool isEpic = upgradeType_ == UpgradeType::Epic;
  bindings.Click(btnTitle_, this, &UpgradePanelProxy::OnTitleClick);
  bindings.Messages(
      {SendType::ResearchRefresh, isEpic ? SendType::DiamondChange : SendType::GoldChange}, this,
      &UpgradePanelProxy::Refresh);
}

void UpgradePanelProxy::SetData() { list_.Show(UpgradeMgr::Instance().GetTypeList(upgradeType_)); }

void UpgradePanelProxy::ShowIf(UpgradeType shownType) const {
  NQTools::SetExpandActive(itemGO_, shownType == upgradeType_);
}

void UpgradePanelProxy::OnTitleClick() {
  // The panel does not show itself directly, because the other one has to be hidden in the same
  // step.
  UpgradeWindow::Instance()->ChangeUpgradeType(upgradeType_);
}

void UpgradeWindow::InitCtrl() {
  const Node& root = GetNode();
  btnClose_ = root.Require<PointerTarget>("Root/BG/btnClose");
  bgTrans_ = root.Require("Root/BG");
  txtPlus_ = root.Find<Text>("Root/BG/txtPlus");
  common_.InitCtrl(root, "Root/BG/Common", "Root/BG/btnCommon");
  epic_.InitCtrl(root, "Root/BG/Epic", "Root/BG/btnEpic");
}

void UpgradeWindow::OnPreOpen() {
  // Passes the stored type back in, so the window opens on the tab that was chosen last.
  ChangeUpgradeType(upgradeType_);
  // Both lists are filled, the hidden one too, so a change of tab only has to toggle nodes.
  common_.SetData();
  epic_.SetData();
  RefreshPlus();
  ScaleForScreen(bgTrans_);
}

void UpgradeWindow::InitMsg() {
  common_.InitMsg(bindings);
  epic_.InitMsg(bindings);
  bindings.Click(btnClose_, this, &UpgradeWindow::CloseWindow);
  bindings.Messages({SendType::RewadPlusCountChange, SendType::RefreshSecondTime}, this,
                    &UpgradeWindow::RefreshPlus);
  // Some effects are worded in code: "+3 min".
  bindings.Message(SendType::LangChange, &epic_, &UpgradePanelProxy::Refresh);
  bindings.Message(SendType::LangChange, &common_, &UpgradePanelProxy::Refresh);
  bindings.Message(SendType::LangChange, this, &UpgradeWindow::RefreshPlus);
}

void UpgradeWindow::ChangeUpgradeType(UpgradeType type) {
  upgradeType_ = type;
  common_.ShowIf(type);
  epic_.ShowIf(type);
}

// Uses the same ad type as the ad button in the cells, so the text speaks of the ads that are
// spent there.
void UpgradeWindow::RefreshPlus() { ShowFreeAds(txtPlus_, AdType::FreeUpgrade); }

}  // namespace millrace
