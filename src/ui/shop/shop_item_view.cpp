/*
 * Passes the item's id to ShopMgr on a tap, but only while its state is CanUse; before SetData a
 * tap does nothing.
 */
#include "ui/shop/shop_item_view.h"

#include "economy/shop/shop_mgr.h"
#include "engine/ui/controls/pointer_target.h"

namespace millrace {

ShopItemView::ShopItemView(Node& button) {
  button.GetOrAdd<PointerTarget>()->onClick.Add(this, &ShopItemView::OnClick);
}

void ShopItemView::SetData(ShopItemInfo* info) { info_ = info; }

void ShopItemView::OnClick() {
  if (!info_ || info_->State() != ShopItemState::CanUse) return;
  ShopMgr::Instance().SetUseItemId(info_->refShop.ItemId);
}

}  // namespace millrace
