#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "recycle/upgrades/factory_recycle_upgrade_type.h"
#include "recycle/upgrades/upgrade_entry_runtime_data.h"

namespace millrace {

// A track that is bought in the world: a row of price buttons, one for each level, taken in order.
class UpgradeRuntimeData {
 public:
  UpgradeRuntimeData(int factoryID, FactoryRecycleUpgradeType upgradeType,
                     std::string_view saveKeyPrefix);

  FactoryRecycleUpgradeType Type() const { return upgradeType_; }
  int Level() const { return currentUpgradeLevel_; }
  int MaxLevel() const { return static_cast<int>(entryList.size()); }
  // The button to be bought next; null when none is left.
  const UpgradeEntryRuntimeData* CurrentEntry() const;
  double Cost() const;
  bool IsAffordable() const;

  // After the buttons are known, because they bound the level.
  void LoadLevel();
  // Takes no payment. False at the last level.
  bool TryAdvanceUpgrade();
  void RefreshUpgradeButtonView();

  std::vector<UpgradeEntryRuntimeData> entryList;

 private:
  int factoryID_;
  FactoryRecycleUpgradeType upgradeType_;
  std::string saveKey_;
  int currentUpgradeLevel_ = 0;
};

}  // namespace millrace
