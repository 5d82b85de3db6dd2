/*
 * Runs one shop item from locked to owned or used up. TryUnLockItem tests the state and the
 * condition and then just sends a message; UnLock takes the payment, grants the item and reports
 * it. UnLock tests neither state nor price itself, so it must follow a passed check.
 */
#include "economy/shop/shop_item_info.h"

#include "economy/boosts/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/dormant/task_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/shop/shop_mgr.h"
#include "foundation/messages/send.h"
#include "foundation/shell.h"
#include "foundation/tool_mgr.h"

namespace millrace {

namespace {

constexpr std::string_view UNLOCK_KEY = "UnLockItemId";
constexpr std::string_view NEW_ITEM_KEY = "NewItemId";

// Green once the condition is met, red before: 3 of 5 shows a red 3 followed by "/5".
std::string ProgressText(bool isMet, FormatArg value, int target) {
  return Format(isMet ? "<color=#00FF00>{0}</color>/{1}" : "<color=#FF0000>{0}</color>/{1}", value,
                target);
}

}  // namespace

ShopItemInfo::ShopItemInfo(const RefShop& row) : refShop(row) { Refresh(); }

std::string ShopItemInfo::SaveKey(std::string_view prefix) const {
  return fmt::format("{}{}", prefix, refShop.ItemId);
}

void ShopItemInfo::Refresh() {
  const bool isOwned = LocalSave::GetBool(SaveKey(UNLOCK_KEY));
  itemState_ = isOwned ? ShopItemState::CanUse : ShopItemState::Lock;
  // Comes last because being in use outranks the saved ownership flag.
  if (refShop.ItemId == ShopMgr::Instance().UseItemId()) itemState_ = ShopItemState::InUse;
}

bool ShopItemInfo::HasNewItem() const {
  // The flag defaults to true, so an owned item counts as new until false is saved for it.
  return itemState_ == ShopItemState::CanUse && LocalSave::GetBool(SaveKey(NEW_ITEM_KEY), true);
}

bool ShopItemInfo::CanUnLock() const {
  switch (refShop.UnLockType) {
    case UnLockType::None:
      return true;
    case UnLockType::Gold:
      // Gold is a threshold to reach and is not spent: UnLock charges diamonds alone.
      return CurrencyMgr::Instance().Gold() >= refShop.Param;
    case UnLockType::Diamond:
      return CurrencyMgr::Instance().Diamond() >= refShop.Param;
    case UnLockType::Task:
      return TaskMgr::Instance().TaskHasComplete(refShop.Param);
    default:
      LogUnknownType();
      return false;
  }
}

void ShopItemInfo::UnLock() {
  // Must precede the payment, or a boost without a table row would cost diamonds and give nothing.
  if (refShop.ItemType == ItemType::Boost && !RefBoost::GetRef(refShop.Value)) return;
  if (refShop.UnLockType == UnLockType::Diamond) {
    CurrencyMgr::Instance().MinusDiamond(refShop.Param);
  }
  Grant();
  Send::SendMsg(SendType::UnLockItemSuccess, itemState_);
}

// Boosts and time warps take effect at once and save no ownership, so their state does not change
// and they can be bought again. Other items are saved as owned.
void ShopItemInfo::Grant() {
  if (refShop.ItemType == ItemType::Boost) {
    BoostMgr::Instance().AddBoost(refShop.Value, true);
    shell::ShowMsgTip("Get {0} Boost!", {refShop.Desc});
  } else if (refShop.ItemType == ItemType::TimeWarp) {
    // Value is in seconds of income: 5 a second with a Value of 3600 pays 18000.
    const double amount = FactoryMgr::Instance().FactorysPerSecondIncome() * refShop.Value;
    CurrencyMgr::Instance().AddCoin(amount);
    shell::ShowMsgTip("Get {0} Cash!", {ToolMgr::ACNum(amount)});
  } else {
    LocalSave::SetBool(SaveKey(UNLOCK_KEY), true);
    // Picks up the flag just saved, so that the success message carries the new state.
    Refresh();
  }
}

UnLockItemResult ShopItemInfo::TryUnLockItem() {
  if (itemState_ != ShopItemState::Lock) return UnLockItemResult::Unlocked;
  if (!CanUnLock()) return UnLockItemResult::Fail;
  Send::SendMsg(SendType::TryUnLockItem, refShop.ItemId);
  // Success means that the request was sent, not that this method granted anything.
  return UnLockItemResult::Success;
}

std::string ShopItemInfo::GetDesc() const {
  switch (refShop.UnLockType) {
    case UnLockType::None:
      return refShop.Desc;
    case UnLockType::Gold:
      return Format(refShop.Desc, refShop.Param);
    case UnLockType::Task: {
      const RefTask* task = RefTask::GetRef(refShop.Param);
      // The text takes its number from the task's row; without that row it is empty.
      return task ? Format(refShop.Desc, task->Condition) : "";
    }
    case UnLockType::Diamond:
      return {};
    default:
      LogUnknownType();
      return {};
  }
}

std::string ShopItemInfo::GetProgress() const {
  switch (refShop.UnLockType) {
    case UnLockType::None:
      return {};
    case UnLockType::Gold:
      return ProgressText(CanUnLock(), CurrencyMgr::Instance().Gold(), refShop.Param);
    case UnLockType::Task: {
      const TaskInfo* task = TaskMgr::Instance().GetTaskInfo(refShop.Param);
      // The colour follows TaskHasComplete, while the numbers come from the task's own value and
      // condition.
      if (task) return ProgressText(CanUnLock(), task->CurValue(), task->refTask.Condition);
      Log::Error("taskinfo is null:{}", refShop.Param);
      return {};
    }
    default:
      LogUnknownType();
      return {};
  }
}

void ShopItemInfo::LogUnknownType() const {
  Log::Error("not define type:{}", EnumName(refShop.UnLockType));
}

}  // namespace millrace
