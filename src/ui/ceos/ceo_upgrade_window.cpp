/*
 * Shows one CEO with the price of the next level and sells that level. InitCtrl must run before
 * InitMsg, which binds the buttons found there. SetData picks the CEO and draws it; a click goes
 * to BuyCEOLevel, and the CEOUpgrade message leads back to Refresh.
 */
#include "ui/ceos/ceo_upgrade_window.h"

#include "economy/ceos/ceo_info.h"
#include "engine/ui/graphics/image.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"
#include "ui/widgets/controls.h"

namespace millrace {

const RegisterComponent<CEOUpgradeWindow> kCEOUpgradeWindow;

void CEOUpgradeWindow::InitCtrl() {
  const Node& root = GetNode();
  card_ = {.imgIcon = root.Require<Image>("Root/BG/icon"),
           .txtTitle = root.Require<Text>("Root/BG/title"),
           .txtLv = root.Require<Text>("Root/BG/Text (1)"),
           .txtDesc = root.Require<Text>("Root/BG/Text (2)")};
  btnClose_ = root.Require<PointerTarget>("Root/BG/btnClose");
  btnHire_ = root.Require<PointerTarget>("Root/BG/btnHire");
  txtCost_ = root.Require<Text>("Root/BG/btnHire/txtCount");
}

void CEOUpgradeWindow::InitMsg() {
  bindings.Click(btnClose_, this, &CEOUpgradeWindow::CloseWindow);
  bindings.Click(btnHire_, this, &CEOUpgradeWindow::OnUpgradeClick);
  bindings.Messages({SendType::CEOUpgrade, SendType::LangChange}, this, &CEOUpgradeWindow::Refresh);
}

void CEOUpgradeWindow::SetData(CEOInfo& ceoInfo) {
  ceoInfo_ = &ceoInfo;
  Refresh();
}

void CEOUpgradeWindow::Refresh() {
  // A message may arrive before SetData has picked a CEO.
  if (!ceoInfo_) return;
  card_.Show(*ceoInfo_);
  // At the last level the word takes the place of the price, and BuyCEOLevel ignores the click.
  if (ceoInfo_->IsMax()) return Util::SetText(txtCost_, "Max");
  SetLabel(txtCost_, ToolMgr::ACNum(ceoInfo_->GetCost()));
}

void CEOUpgradeWindow::OnUpgradeClick() {
  if (ceoInfo_) BuyCEOLevel(*ceoInfo_);
}

}  // namespace millrace
