#pragma once

#include "economy/shop/shop_mgr.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_target.h"

namespace millrace {

// A button that puts an item which the player owns to use. The shop has no such items at present.
class ShopItemView : public Tracked {
 public:
  explicit ShopItemView(Node& button) {
    button.GetOrAdd<PointerTarget>()->onClick.Add(this, &ShopItemView::OnClick);
  }
  ShopItemView(const ShopItemView&) = delete;

  void SetData(ShopItemInfo* info) { info_ = info; }

 private:
  void OnClick() {
    if (!info_ || info_->State() != ShopItemState::CanUse) return;
    ShopMgr::Instance().SetUseItemId(info_->refShop.ItemId);
  }

  Handle<ShopItemInfo> info_;
};

}  // namespace millrace
