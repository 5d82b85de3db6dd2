#pragma once

#include <vector>

#include "recycle/upgrades/factory_recycle_upgrade_type.h"

namespace millrace {

// Prices the park's upgrades from what its factory costs. Unlocking floors 4 to 10 and raising them
// to their last level makes one rising curve of seven stages, and each step of a track costs half
// of the curve's rise over that step. Missing data costs 0.
class FactoryRecycleUpgradeCostCalculator {
 public:
  static constexpr int MIN_LOCAL_FLOOR_ID = 4;
  static constexpr int MAX_LOCAL_FLOOR_ID = 10;
  static constexpr double FLOOR_BASE_COST = 10;
  static constexpr double FLOOR_UPGRADE_BASE_MUL = 4;
  static constexpr double FLOOR_NEW_BALANCE_MUL = 3;
  static constexpr float MIN_STAGE_CURVE_K = 1.15f;
  static constexpr float MAX_STAGE_CURVE_K = 4;

  // From level `upgradeID` to the next, on a track of that many steps; 0 beyond the last.
  static double GetUpgradeCost(int factoryID, FactoryRecycleUpgradeType upgradeType, int upgradeID,
                               int totalUpgradeCount);
  // For a longer track that is priced along another: its first step costs as much as the other's
  // first, its last as much as the other's last.
  static double GetAdaptedUpgradeCost(int factoryID, FactoryRecycleUpgradeType referenceType,
                                      int referenceUpgradeCount, int currentLevel, int minLevel,
                                      int maxLevel);
  // The adapted price, or without reference steps the price on a track of `maxLevel` steps.
  static double GetWindowUpgradeCost(int factoryID, FactoryRecycleUpgradeType referenceType,
                                     int referenceUpgradeCount, int currentLevel, int minLevel,
                                     int maxLevel);
  // By level: how much of such a track's gold has been spent, 0 to 1 on a logarithmic scale.
  static std::vector<float> BuildAdaptedUpgradeProgressTable(
      int factoryID, FactoryRecycleUpgradeType referenceType, int referenceUpgradeCount,
      int minLevel, int maxLevel);
};

}  // namespace millrace
