/*
 * Draws a slot of the prize wheel and pays it out. GetSpinIndex picks by weight and gives the
 * row's Index, which GetSpinInfo turns back into the slot whose GetReward credits the player.
 */
#include "economy/spin_mgr.h"

#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/weighted_draw.h"

namespace millrace {

const RegisterComponent<SpinMgr> kSpinMgr;

double SpinInfo::GetRewardValue() const {
  if (refSpin.RewardType == RewardType::Item) return 1;
  if (refSpin.RewardType != RewardType::Coin) return refSpin.Value;
  // With an income of 5 a second and a Value of 60 the slot is worth 300 coins.
  return FactoryMgr::Instance().FactorysPerSecondIncome() * refSpin.Value;
}

void SpinInfo::GetReward() const {
  CurrencyMgr& currency = CurrencyMgr::Instance();
  // Diamonds and coins are paid here; for an Item nothing is credited.
  if (refSpin.RewardType == RewardType::Diamond) currency.AddDiamond(GetRewardValue());
  if (refSpin.RewardType == RewardType::Coin) currency.AddCoin(GetRewardValue());
}

void SpinMgr::Init() {
  for (const RefSpin& row : RefSpin::Rows()) infoList_.emplace_back(row);
}

int SpinMgr::GetSpinIndex() const {
  std::vector<const RefSpin*> rows;
  for (const SpinInfo& slot : infoList_) rows.push_back(&slot.refSpin);
  const RefSpin* drawn = DrawByWeight(rows, [](const RefSpin& row) { return row.Probability; });
  return drawn ? drawn->Index : 0;
}

const SpinInfo* SpinMgr::GetSpinInfo(int index) const {
  for (const SpinInfo& slot : infoList_) {
    if (slot.refSpin.Index == index) return &slot;
  }
  return nullptr;
}

}  // namespace millrace
