/*
 * Switches a purchase button between its two looks. ShowCost weighs the price against the player's
 * gold, ShowMax puts a word in place of the price, and both end in Show, which turns on one look
 * and turns off the other.
 */
#include "ui/house/buy_button.h"

#include "economy/currency_mgr.h"
#include "engine/text/text_key.h"
#include "engine/ui/graphics/text.h"
#include "foundation/nq_tools.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"
#include "ui/widgets/controls.h"

namespace millrace {

BuyButton::BuyButton(const Node& row, const Paths& paths)
    : active_(row.Require<PointerTarget>(paths.active)),
      inactive_(row.Require<PointerTarget>(paths.inactive)),
      cost_(row.Require<Text>(paths.cost)),
      coin_(row.Require(paths.coin)) {}

void BuyButton::ShowCost(double cost) const {
  const bool isFree = cost <= 0;
  if (isFree) {
    Util::SetText(cost_, TextKey("Free"));
  } else {
    SetLabel(cost_, ToolMgr::ACNum(cost));
  }
  // With 100 gold, a cost of 100 is still affordable and 101 is not.
  Show(!isFree, cost <= CurrencyMgr::Instance().Gold());
}

void BuyButton::ShowMax() const {
  Util::SetText(cost_, TextKey("Max"));
  Show(false, false);
}

void BuyButton::Show(bool hasCoin, bool isActive) const {
  NQTools::SetExpandActive(coin_, hasCoin);
  SetShown(active_, isActive);
  SetShown(inactive_, !isActive);
}

Handle<Node> BuyButton::ActiveNode() const { return active_ ? &active_->GetNode() : nullptr; }

}  // namespace millrace
