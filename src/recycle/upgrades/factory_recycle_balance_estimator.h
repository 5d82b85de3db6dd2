#pragma once

#include <string>

#include "recycle/upgrades/factory_recycle_upgrade_type.h"
#include "recycle/upgrades/recycle_balance_estimate.h"

namespace millrace {

// What the park pays for one log. At the first wood-profit level that suits a factory which has
// just got floor 4, at the last a finished one; in between it follows the gold spent on the track.
class FactoryRecycleBalanceEstimator {
 public:
  static constexpr double RECYCLE_AREA_REWARD_MUL = 0.5;
  static constexpr double FLOOR_BASE_GAIN = 10;
  static constexpr double FLOOR_BASE_LEVEL_GAIN = 7;
  static constexpr double FLOOR_BASE_DATA_MUL = 2;
  static constexpr double FLOOR_PROFIT_MUL = 0.5;
  static constexpr double FLOOR_PRODUCT_DISTANCE = 2;
  static constexpr int MIN_LOCAL_FLOOR_ID = 4;
  static constexpr int MAX_LOCAL_FLOOR_ID = 10;
  static constexpr int MIN_WOOD_PROFIT_LEVEL = 1;
  static constexpr int MAX_WOOD_PROFIT_LEVEL = 25;
  static constexpr int UNLOCKED_TRUCK_COUNT_AT_RECYCLE_UNLOCK = 2;
  static constexpr int MAX_TRUCK_COUNT = 5;

  static double GetFactorySingleWoodReward(int factoryID);
  // The level is clamped.
  static double GetFactorySingleWoodReward(int factoryID, int woodProfitLevel);
  // The first level for a factory that is not shown.
  static int GetCurrentWoodProfitLevel(int factoryID);
  // Works the factory's rewards out anew. They keep until the next call, whatever prices do.
  static void ConfigureWoodProfitCurve(int factoryID, FactoryRecycleUpgradeType referenceType,
                                       int referenceUpgradeCount);

  // All zero for a factory in no world.
  static RecycleBalanceEstimate BuildEstimate(int factoryID);
  static std::string BuildDebugSummary(const RecycleBalanceEstimate& estimate);
};

}  // namespace millrace
