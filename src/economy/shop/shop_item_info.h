#pragma once

#include <string>

#include "engine/core/handle.h"
#include "foundation/tables/ref_rows.h"

namespace millrace {

enum class ShopItemState { InUse, CanUse, Lock };
enum class UnLockItemResult { Unlocked, Fail, Success };

// One item of the shop. Time warps and boosts are used up at once and so stay Lock; an item of any
// other type is unlocked for good.
class ShopItemInfo : public Tracked {
 public:
  explicit ShopItemInfo(const RefShop& row);

  ShopItemState State() const { return itemState_; }
  void Refresh();
  bool HasNewItem() const;

  bool CanUnLock() const;
  // Takes the price and grants the item. Callers test CanUnLock.
  void UnLock();
  // The same by way of the bus, with the tests.
  UnLockItemResult TryUnLockItem();

  // For an item that has a condition: what that is, and how far the player is with it.
  std::string GetDesc() const;
  std::string GetProgress() const;

  const RefShop& refShop;

 private:
  void Grant();
  std::string SaveKey(std::string_view prefix) const;
  void LogUnknownType() const;

  ShopItemState itemState_ = ShopItemState::Lock;
};

}  // namespace millrace
