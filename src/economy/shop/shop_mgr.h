#pragma once

#include <deque>
#include <vector>

#include "economy/shop/shop_item_info.h"
#include "foundation/messages/payload.h"
#include "foundation/singletons/listening_singleton.h"

namespace millrace {

// The goods of the shop.
class ShopMgr : public ListeningSingleton<ShopMgr> {
 public:
  static constexpr std::string_view USE_ITEM_ID = "UseItemID";

  void Init();

  // In the table's order.
  std::vector<ShopItemInfo*> GetTypeList(ItemType itemType);
  // Null, and logged, when there is no such item.
  ShopItemInfo* GetItemInfo(int itemId);
  bool HasNewItem() const;

  int UseItemId() const;
  void SetUseItemId(int itemId);
  // Grants the item, or logs why not.
  void TryUnLockItem(int itemId);

 private:
  void OnUnLockItem(const Payload& payload) { TryUnLockItem(payload.Get<int>(0)); }
  void OnTaskComplete(const Payload& payload);

  std::deque<ShopItemInfo> items_;
};

}  // namespace millrace
