/*
 * Writes a factory's income and waiting coin to two labels found once, at construction.
 */
#include "recycle/factory_collect_ui.h"

#include "economy/boosts/boost_mgr.h"
#include "economy/factory/factory_info.h"
#include "engine/ui/graphics/text.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"

namespace millrace {

FactoryCollectUI::FactoryCollectUI(const Node& itemGO)
    : txtEarn_(itemGO.Require<Text>("Canvas/txtEarn")),
      txtCurCoin_(itemGO.Require<Text>("Canvas/txtCurCoin")) {}

void FactoryCollectUI::Refresh(const FactoryInfo& factory) {
  // Floors that earn 10 a second under a total multiplier of 2 are shown as the text for 20.
  const double income = factory.FloorsPerSecondIncome() * BoostMgr::Instance().TotalMul();
  Util::SetTextFormat(txtEarn_, "{0}/s", ToolMgr::ACNum(income));
  if (txtCurCoin_) txtCurCoin_->SetText(ToolMgr::ACNum(factory.Coin()));
}

}  // namespace millrace
