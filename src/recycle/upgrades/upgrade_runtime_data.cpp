/*
 * Keeps the level of one track in step with the local save. The level is also the index of the
 * next entry in entryList, so the button to buy, its cost and the look of the whole row follow
 * from it. TryAdvanceUpgrade neither charges nor redraws, which leaves both to its caller.
 */
#include "recycle/upgrades/upgrade_runtime_data.h"

#include "economy/currency_mgr.h"
#include "foundation/tool_mgr.h"
#include "recycle/park_save_key.h"
#include "recycle/upgrades/factory_recycle_upgrade_cost_calculator.h"

namespace millrace {

UpgradeRuntimeData::UpgradeRuntimeData(int factoryID, FactoryRecycleUpgradeType upgradeType,
                                       std::string_view saveKeyPrefix)
    : factoryID_(factoryID),
      upgradeType_(upgradeType),
      saveKey_(ParkSaveKey(saveKeyPrefix, factoryID)) {}

const UpgradeEntryRuntimeData* UpgradeRuntimeData::CurrentEntry() const {
  return Level() < MaxLevel() ? &entryList[Level()] : nullptr;
}

double UpgradeRuntimeData::Cost() const {
  return FactoryRecycleUpgradeCostCalculator::GetUpgradeCost(factoryID_, upgradeType_, Level(),
                                                             MaxLevel());
}

bool UpgradeRuntimeData::IsAffordable() const {
  return CurrentEntry() && Cost() <= CurrencyMgr::Instance().Gold();
}

void UpgradeRuntimeData::LoadLevel() {
  // A saved level of 5 with only 3 buttons becomes 3, so CurrentEntry finds none left instead of
  // indexing past the list.
  currentUpgradeLevel_ = Clamp(LocalSave::GetInt(saveKey_), 0, MaxLevel());
}

bool UpgradeRuntimeData::TryAdvanceUpgrade() {
  if (!CurrentEntry()) return false;
  LocalSave::SetInt(saveKey_, ++currentUpgradeLevel_);
  return true;
}

void UpgradeRuntimeData::RefreshUpgradeButtonView() {
  using Look = UpgradeEntryRuntimeData::Look;
  const std::string price = ToolMgr::ACNum(Cost());
  const Look next = IsAffordable() ? Look::Affordable : Look::ByAd;
  // With three buttons at level 1, the first is Bought, the second gets the look chosen above and
  // the third is Locked.
  for (int i = 0; i < MaxLevel(); ++i) {
    entryList[i].Show(i < Level() ? Look::Bought : i == Level() ? next : Look::Locked, price);
  }
}

}  // namespace millrace
