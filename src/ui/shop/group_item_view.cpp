/*
 * Drives a shop card from SetData to purchase: the base class holds the item, tests CanUnLock and
 * calls UnLock, while the subclasses write the labels in Refresh and may add an effect in
 * OnBought. A click before the first SetData does nothing.
 */
#include "ui/shop/group_item_view.h"

#include "economy/boosts/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/shop/shop_item_info.h"
#include "engine/ui/controls/pointer_target.h"
#include "foundation/messages/send.h"
#include "foundation/nq_tools.h"
#include "foundation/shell.h"
#include "foundation/tool_mgr.h"
#include "ui/widgets/controls.h"

namespace millrace {
namespace {

constexpr int kFlyingCoins = 20;

// With four pictures, the card at index 1 gets place 0, and the card at index 6 gets min(6, 4) - 1
// = 3, the last one. The index is read once, in the constructor, so the card must already stand
// among its siblings.
void PickLook(const Node& card) {
  const Handle<Node> looks = card.Find("BG/bg/Looks");
  if (!looks) return;
  // The hidden pattern comes before the first card.
  const int place = std::min(card.SiblingIndex(), looks->ChildCount()) - 1;
  for (Node* look : looks->Children()) look->SetActive(look->SiblingIndex() == place);
}

}  // namespace

GroupItemView::GroupItemView(Node& card)
    : ItemGO(&card),
      txtTitle(card.Require<Text>("BG/txtCount")),
      txtMul(card.Require<Text>("BG/bg/txtMul")),
      txtCost(card.Require<Text>("BG/btnBuy/txtCount")),
      unactive_(card.Require("BG/btnBuy/unactive")) {
  PickLook(card);
  if (const auto button = card.Require<PointerTarget>("BG/btnBuy")) {
    button->onClick.Add(this, &GroupItemView::OnClick);
  }
}

void GroupItemView::SetData(ShopItemInfo* info) {
  info_ = info;
  ItemGO->SetActive(true);
  Refresh(*info);
  NQTools::SetExpandActive(unactive_, !info->CanUnLock());
}

void GroupItemView::OnClick() {
  if (!info_) return;
  if (info_->CanUnLock()) {
    info_->UnLock();
    OnBought();
  } else if (info_->refShop.UnLockType == UnLockType::Diamond) {
    shell::ShowMsgTip("Not much diamonds");
  }
}

void TimeWarpView::Refresh(const ShopItemInfo& info) {
  const RefShop& row = info.refShop;
  SetLabel(txtMul, row.Desc);
  // An income of 10 per second and a Value of 3600 give 36000.
  SetLabel(txtTitle, ToolMgr::ACNum(FactoryMgr::Instance().FactorysPerSecondIncome() * row.Value));
  SetLabel(txtCost, std::to_string(row.Param));
}

void TimeWarpView::OnBought() {
  // This is only the coins' flight; no gold is added here.
  Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, ItemGO->Position(), kFlyingCoins);
}

void BoostView::Refresh(const ShopItemInfo& info) {
  const RefShop& row = info.refShop;
  // Value is the key of a boost here; if none is found, the labels keep their old text.
  const BoostInfo* boostInfo = BoostMgr::Instance().GetInfo(row.Value);
  if (!boostInfo) return Log::Error("BoostInfo is null!");
  SetLabel(txtMul, "x" + FormatNumber(boostInfo->refBoost.Multiple));
  SetLabel(txtTitle, row.Desc);
  SetLabel(txtCost, std::to_string(row.Param));
}

}  // namespace millrace
