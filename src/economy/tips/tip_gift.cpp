/*
 * Brings up gifts on two timers, one for the ordinary gift and one for the chest, and works out
 * what they are worth. Update advances both while TipMgr has room; a timer that is full starts
 * over, looks up a gift in the table and calls its Use, which counts it and sends it out.
 */
#include "economy/tips/tip_gift.h"

#include "economy/factory/factory_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/tips/tip_mgr.h"
#include "engine/core/frame_time.h"
#include "engine/math/random.h"

namespace millrace {

namespace {

// A gift is worth this many seconds of income, the upper end excluded, times its kind's factor.
constexpr int kFewestSeconds = 10;
constexpr int kMostSeconds = 30;
constexpr float kCashMul = 0.3f;
constexpr float kChestMul = 3;

constexpr float kCashChance = 0.5f;
constexpr float kResearchPerSecondSaved = 0.02f;

}  // namespace

bool TipGiftInfo::HasTreasure(const RefMap& map) {
  return map.FactoryType >= FactoryType::Chicken && map.FactoryType <= FactoryType::Sheep;
}

// With an income of 100 a second and a draw of 20, a chest gives 100 * 20 * 3 = 6000 and cash 600.
// Two calls give two amounts, so a caller that shows the sum and then pays it must keep the first
// result.
double TipGiftInfo::GetRewardCount() const {
  const float mul = refTipGift.TipGiftType == TipGiftType::GoldProduct ? kChestMul : kCashMul;
  return FactoryMgr::Instance().FactorysPerSecondIncome() *
         Rng().Range(kFewestSeconds, kMostSeconds) * mul;
}

std::string_view TipGiftInfo::GetIconStr(bool, int factoryID) const {
  const RefMap* map = RefMap::Find(factoryID);
  const bool hasTreasure = map && HasTreasure(*map);
  return refTipGift.TipGiftType == TipGiftType::GoldProduct && hasTreasure ? "Upgrade_Treasure"
                                                                           : "chest_16";
}

void TipGift::Init() {
  for (const RefTipGift& row : RefTipGift::Rows()) infoList_.emplace_back(*this, row);
}

void TipGift::Update() {
  if (!TipMgr::Instance().CanShowTip(TipType::Gift)) return;
  curTime_ += FrameTime::Delta();
  if (curTime_ >= giftTime_) RandomTip();
  curGoldTime_ += FrameTime::Delta();
  if (curGoldTime_ >= goldTime_) RandomGold();
}

void TipGift::ChangeShowCount(int count) {
  TipGroup::ChangeShowCount(count);
  // The waiting starts over when a second gift comes up, so that none follows at once when there
  // is room again.
  if (CurShowCount() > 1) curTime_ = curGoldTime_ = 0;
}

TipGiftInfo* TipGift::GetGiftTip(TipGiftType type) {
  for (TipGiftInfo& gift : infoList_) {
    if (gift.refTipGift.TipGiftType == type) return &gift;
  }
  return nullptr;
}

void TipGift::RandomTip() {
  curTime_ = 0;
  giftTime_ = kBaseGiftTime;
  // The first gift is certain. Later a miss asks for the None type, and without such a row this
  // round brings nothing.
  const bool isLucky = Rng().Value() <= (firstGift_ ? 1 : kCashChance);
  TipGiftInfo* gift = GetGiftTip(isLucky ? TipGiftType::Cash : TipGiftType::None);
  if (!gift) return;
  firstGift_ = false;
  gift->Use();
}

void TipGift::RandomGold() {
  curGoldTime_ = 0;
  const float research = UpgradeMgr::Instance().GetProfit(ProfitType::GoldProduct);
  // Research shortens the wait: a profit of 0.2 takes off 0.2 / 0.02 = 10 seconds, which leaves
  // 170.
  goldTime_ = kBaseGoldTime - research / kResearchPerSecondSaved;
  if (TipGiftInfo* chest = GetGiftTip(TipGiftType::GoldProduct)) chest->Use();
}

}  // namespace millrace
