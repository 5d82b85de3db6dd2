/*
 * Keeps one item for each row of the shop table and unlocks them on request. Init fills the list
 * and subscribes to two messages: TryUnLockItem asks for one item by id, TaskComplete unlocks the
 * items that wait for that task. The id of the item in use lives in the local save, not here.
 */
#include "economy/shop/shop_mgr.h"

#include "foundation/messages/send.h"
#include "foundation/save/local_save.h"

namespace millrace {

void ShopMgr::Init() {
  for (const RefShop& row : RefShop::Rows()) items_.emplace_back(row);
  Send::RegisterMsg(SendType::TryUnLockItem, this, &ShopMgr::OnUnLockItem);
  Send::RegisterMsg(SendType::TaskComplete, this, &ShopMgr::OnTaskComplete);
}

std::vector<ShopItemInfo*> ShopMgr::GetTypeList(ItemType itemType) {
  std::vector<ShopItemInfo*> list;
  for (ShopItemInfo& item : items_) {
    if (item.refShop.ItemType == itemType) list.push_back(&item);
  }
  return list;
}

ShopItemInfo* ShopMgr::GetItemInfo(int itemId) {
  const RefShop* row = RefShop::GetRef(itemId);
  for (ShopItemInfo& item : items_) {
    // Items refer to the table's own rows, so comparing addresses is enough; a null row matches no
    // item.
    if (&item.refShop == row) return &item;
  }
  return nullptr;
}

bool ShopMgr::HasNewItem() const { return std::ranges::any_of(items_, &ShopItemInfo::HasNewItem); }

int ShopMgr::UseItemId() const { return LocalSave::GetInt(USE_ITEM_ID); }

void ShopMgr::SetUseItemId(int itemId) {
  LocalSave::SetInt(USE_ITEM_ID, itemId);
  // Sent after the save, so that a listener that asks UseItemId gets the new id.
  Send::SendMsg(SendType::UseItemChange, itemId);
}

void ShopMgr::TryUnLockItem(int itemId) {
  ShopItemInfo* item = GetItemInfo(itemId);
  if (!item) {
    Log::Error("iteminfo is null:{}", itemId);
  } else if (!item->CanUnLock()) {
    Log::Error("Condition is Fail:{}", itemId);
  } else {
    item->UnLock();
  }
}

void ShopMgr::OnTaskComplete(const Payload& payload) {
  const int taskId = payload.Get<int>(0);
  for (ShopItemInfo& item : items_) {
    if (item.refShop.UnLockType == UnLockType::Task && item.refShop.Param == taskId) item.UnLock();
  }
}

}  // namespace millrace
