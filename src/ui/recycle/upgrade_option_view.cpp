/*
 * Fills one upgrade row and decides which ways to buy it offers. Refresh rests on two tests:
 * IsOpen, whether the level is below the maximum, and OffersAd, whether the cost also exceeds the
 * gold held. The row stores neither level nor price, so it shows a change only after another
 * Refresh.
 */
#include "ui/recycle/upgrade_option_view.h"

#include "economy/currency_mgr.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/nq_tools.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"
#include "recycle/upgrades/factory_recycle_module_upgrade_controller.h"

namespace millrace {

using Upgrades = FactoryRecycleModuleUpgradeController;

UpgradeOptionView::UpgradeOptionView(const Node& row, FactoryRecycleUpgradeType upgradeType,
                                     std::string_view titleText, std::string_view detailText)
    : upgradeType(upgradeType),
      btnGold(row.Require<Button>("btn_icon")),
      btnAd(row.Require<Button>("btn_ad")),
      level_(row.Require<Text>("lvBG/lvbg/lv")),
      before_(row.Require<Text>("lvBG/info/Before")),
      after_(row.Require<Text>("lvBG/info/After")),
      cost_(row.Require<Text>("btn_icon/num")),
      upgradeIcon_(row.Require("lvBG/info/icon")),
      maxSign_(row.Find("max")) {
  Util::SetText(row.Require<Text>("title"), titleText);
  Util::SetText(row.Require<Text>("detail"), detailText);
}

void UpgradeOptionView::Refresh(const Upgrades* upgrades) const {
  const int level = upgrades ? upgrades->GetWindowUpgradeLevel(upgradeType) : 0;
  level_->SetText(FormatNumber(level));
  before_->SetText(ValueText(upgrades, level));
  // At the maximum this asks for a level past the last one, but the label is then hidden below.
  after_->SetText(ValueText(upgrades, level + 1));
  cost_->SetText(ToolMgr::ACNum(upgrades ? upgrades->GetWindowUpgradeCost(upgradeType) : 0));

  // At level 4 of 5 with a cost of 100, a player with 100 gold can press the gold button and sees
  // no ad. With 99 the gold button stays visible but is disabled, and the ad button appears. At
  // level 5 both give way to the max sign.
  const bool isOpen = upgrades && IsOpen(*upgrades);
  const bool offersAd = upgrades && OffersAd(*upgrades);
  NQTools::SetExpandActive(&after_->GetNode(), isOpen);
  NQTools::SetExpandActive(upgradeIcon_, isOpen);
  NQTools::SetExpandActive(&btnGold->GetNode(), isOpen);
  NQTools::SetExpandActive(btnGold->GetNode().Find("unactive"), offersAd);
  NQTools::SetExpandActive(&btnAd->GetNode(), offersAd);
  // A missing controller also makes isOpen false, so it is tested here to keep the max sign from
  // showing.
  NQTools::SetExpandActive(maxSign_, upgrades && !isOpen);
  btnGold->interactable = isOpen && !offersAd;
}

bool UpgradeOptionView::OffersAd(const Upgrades& upgrades) const {
  return IsOpen(upgrades) &&
         upgrades.GetWindowUpgradeCost(upgradeType) > CurrencyMgr::Instance().Gold();
}

bool UpgradeOptionView::IsOpen(const Upgrades& upgrades) const {
  return upgrades.GetWindowUpgradeLevel(upgradeType) <
         upgrades.GetWindowMaxUpgradeLevel(upgradeType);
}

std::string UpgradeOptionView::ValueText(const Upgrades* upgrades, int level) const {
  if (!upgrades) return "0";
  const double value = upgrades->GetWindowUpgradeValue(upgradeType, level);
  const bool isSpeed = upgradeType == FactoryRecycleUpgradeType::ConveyorSpeed;
  // Speed uses the "0.0" pattern, profit the same ACNum as the price.
  return isSpeed ? FormatNumber(value, "0.0") : ToolMgr::ACNum(value);
}

}  // namespace millrace
