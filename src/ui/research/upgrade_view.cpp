/*
 * Shows one research line in a list cell and raises its level for payment or for an ad. Awake
 * looks up the controls and binds the clicks; SetData can then point the cell at one line after
 * another. The clicks act on the line bound at that moment and do not redraw the cell, which takes
 * another SetData.
 */
#include "ui/research/upgrade_view.h"

#include "economy/ads/my_ad_manager.h"
#include "economy/research/upgrade_info.h"
#include "engine/ui/controls/pointer_target.h"
#include "engine/ui/graphics/image.h"
#include "foundation/nq_tools.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"
#include "ui/widgets/controls.h"

namespace millrace {

void UpgradeView::Awake() {
  const Node& cell = GetNode();
  imgIcon_ = cell.Require<Image>("BG/icon");
  imgFill_ = cell.Require<Image>("BG/fillBg/fill");
  txtLv_ = cell.Require<Text>("BG/txtLv");
  txtName_ = cell.Require<Text>("BG/txtName");
  txtDesc_ = cell.Require<Text>("BG/txtDesc");
  txtEffect_ = cell.Require<Text>("BG/fillBg/Text");
  txtCost_ = cell.Require<Text>("BG/Btns/btnUpgrade/txtCount");
  txtAds_ = cell.Require<Text>("BG/Btns/btnAds/Text");
  over_ = cell.Require("BG/over");
  unactive_ = cell.Require("BG/Btns/btnUpgrade/unactive");
  btnUpgrade_ = cell.Require<PointerTarget>("BG/Btns/btnUpgrade");
  btnAds_ = cell.Require<PointerTarget>("BG/Btns/btnAds");
  // Bound here and not in SetData, so that scrolling to another line does not add the handler
  // again.
  if (btnUpgrade_) btnUpgrade_->onClick.Add(this, &UpgradeView::OnUpgradeClick);
  if (btnAds_) btnAds_->onClick.Add(this, &UpgradeView::OnAdsClick);
}

void UpgradeView::SetData(UpgradeInfo& upgradeInfo) {
  upgradeInfo_ = &upgradeInfo;
  const RefUpgrade& row = upgradeInfo.refUpgrade;
  Util::SetText(txtName_, row.Name);
  Util::SetSprite(imgIcon_, row.Icon);
  Util::SetTextFormat(txtDesc_, row.Desc, upgradeInfo.GetProfitStr(1));
  Util::SetTextFormat(txtLv_, "LV {0}", upgradeInfo.Lv());
  // At level 0 the label is cleared, which also removes the effect of a line this cell showed
  // before.
  SetLabel(txtEffect_, upgradeInfo.Lv() > 0 ? upgradeInfo.GetProfitStr() : "");
  if (imgFill_) imgFill_->SetFillAmount(upgradeInfo.GetLvProgress());
  RefreshButtons();
}

// Relies on upgradeInfo_ being set, which SetData does before it calls this.
void UpgradeView::RefreshButtons() {
  const UpgradeInfo& line = *upgradeInfo_;
  NQTools::SetExpandActive(over_, line.IsMax());
  SetShown(btnUpgrade_, !line.IsMax());
  SetLabel(txtCost_, ToolMgr::ACNum(line.GetCost()));
  NQTools::SetExpandActive(unactive_, !line.CanUpgrade());

  const bool isCommon = line.refUpgrade.UpgradeType == UpgradeType::Common;
  // Only a Common line can offer levels for an ad; for other types the count is 0 and the button
  // is hidden. A count of 3 reads "level+3".
  const int freeLevels = isCommon ? line.CanFreeUpgradeCount() : 0;
  SetShown(btnAds_, freeLevels > 0);
  if (freeLevels > 0) Util::SetTextFormat(txtAds_, "level+{0}", freeLevels);
}

void UpgradeView::OnUpgradeClick() {
  // The button stays visible while the line cannot be upgraded, so the click has to test it.
  if (upgradeInfo_ && upgradeInfo_->CanUpgrade()) upgradeInfo_->Upgrade(false);
}

// By the time of the reward this cell may show another line, and the line may be at its maximum.
void UpgradeView::OnAdsClick() {
  // The callback holds the line and not this cell, so the reward goes to the line shown at the
  // click.
  MyAdManager::Instance().ShowRewardAD(AdType::FreeUpgrade, [line = upgradeInfo_] {
    if (line && !line->IsMax()) line->Upgrade(true);
  });
}

}  // namespace millrace
