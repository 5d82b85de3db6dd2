/*
 * Keeps the saved stock of one boost item and turns spent items into running time, which BoostMgr
 * passes to the timer of the item's type.
 */
#include "economy/boosts/boost_info.h"

#include "economy/boosts/boost_mgr.h"
#include "foundation/messages/send.h"

namespace millrace {

namespace {

constexpr char BOOST_BACKPACK_KEY[] = "BoostBackpack_";

}  // namespace

BoostInfo::BoostInfo(const RefBoost& row)
    : refBoost(row), boostBackpack_(BOOST_BACKPACK_KEY + std::to_string(row.Index)) {
  boostBackpack_.LoadUpTo();
}

void BoostInfo::SetBoostBackpack(int count) {
  boostBackpack_.Set(count);
  Send::SendMsg(SendType::BoostBackpackChange);
}

void BoostInfo::Use(int count) {
  if (BoostBackpack() < count) {
    Log::Error("Not much boost_{}", refBoost.Index);
    return;
  }
  SetBoostBackpack(BoostBackpack() - count);
  // The count is widened before the multiplication, so the product is worked out in 64 bits.
  BoostMgr::Instance().AddTime(refBoost.BoostType, std::int64_t{count} * refBoost.Time);
}

}  // namespace millrace
