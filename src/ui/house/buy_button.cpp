#include "ui/house/buy_button.h"

#include "economy/currency_mgr.h"
#include "engine/ui/text.h"
#include "foundation/nq_tools.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"

namespace millrace {

BuyButton::BuyButton(const Node& row, const Paths& paths)
    : active_(row.Require<PointerTarget>(paths.active)),
      inactive_(row.Require<PointerTarget>(paths.inactive)),
      cost_(row.Require<Text>(paths.cost)),
      coin_(row.Require(paths.coin)) {}

void BuyButton::ShowCost(double cost) const {
  const bool isFree = cost <= 0;
  Show(isFree ? "Free" : ToolMgr::ACNum(cost), !isFree, cost <= CurrencyMgr::Instance().Gold());
}

void BuyButton::ShowMax() const { Show("Max", false, false); }

void BuyButton::Show(std::string_view cost, bool hasCoin, bool isActive) const {
  Util::SetText(cost_, cost);
  NQTools::SetExpandActive(coin_, hasCoin);
  if (active_) active_->GetNode().SetActive(isActive);
  if (inactive_) inactive_->GetNode().SetActive(!isActive);
}

Handle<Node> BuyButton::ActiveNode() const { return active_ ? &active_->GetNode() : nullptr; }

}  // namespace millrace
