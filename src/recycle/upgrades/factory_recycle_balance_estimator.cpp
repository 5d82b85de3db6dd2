/*
 * Works out what one log is worth in a factory and estimates the income of its floors and park.
 * The reward is floor income per second divided by logs per second, taken once for a newly
 * unlocked park and once for a fully grown factory. The wood profit levels are spread between
 * these two values and kept in a global table for each factory, which is filled on first use or by
 * ConfigureWoodProfitCurve. BuildEstimate combines that reward with the floors as they stand now.
 */
#include "recycle/upgrades/factory_recycle_balance_estimator.h"

#include <array>
#include <map>

#include "economy/factory/factory_mgr.h"
#include "engine/core/format.h"
#include "recycle/factory_recycle_module.h"
#include "recycle/upgrades/factory_recycle_module_upgrade_controller.h"
#include "recycle/upgrades/factory_recycle_upgrade_cost_calculator.h"

namespace millrace {
namespace {

using Estimator = FactoryRecycleBalanceEstimator;

// Coins for a log, by factory and level.
struct FixedWoodProfitTable
    : std::map<int, std::array<double, Estimator::MAX_WOOD_PROFIT_LEVEL + 1>> {};

// A level without a row yields 0, and so neither income nor wood.
double ProductsPerSecond(int level) {
  const RefProduct* row = RefProduct::Find(level);
  return row ? row->Speed / Estimator::FLOOR_PRODUCT_DISTANCE : 0;
}

// A floor's income with no research, prestige or boost.
double GetFixedFloorReducedIncomePerSecond(int factoryID, int localFloorID, int level) {
  // Floors are numbered on through the factories: floor 3 of factory 2 is MAX_FLOOR_COUNT + 3.
  // Income grows tenfold with each number, so a factory's top floors outweigh the rest.
  const int floorID = (factoryID - 1) * FactoryInfo::MAX_FLOOR_COUNT + localFloorID;
  const double gain = (level - 1) * Estimator::FLOOR_BASE_LEVEL_GAIN + Estimator::FLOOR_BASE_GAIN;
  return gain * std::pow(10., floorID - 1) * Estimator::FLOOR_BASE_DATA_MUL *
         Estimator::FLOOR_PROFIT_MUL * ProductsPerSecond(level);
}

double WoodPerSecondOfTruck(int truckNumber, int level) {
  const RefTruckData* row = RefTruckData::Find(truckNumber);
  // A truck without a row counts with speed 1.
  return (row ? row->Spd : 1) * ProductsPerSecond(level);
}

double GetFixedWoodCountPerSecond(int level, int truckCount) {
  double wood = 0;
  for (int truck = 1; truck <= truckCount; ++truck) wood += WoodPerSecondOfTruck(truck, level);
  return wood;
}

// The reward for a factory that has these floors and trucks, all at one level.
double RewardAt(int factoryID, int lastFloor, int truckCount, int level) {
  double income = 0;
  for (int floor = Estimator::MIN_LOCAL_FLOOR_ID; floor <= lastFloor; ++floor) {
    income += GetFixedFloorReducedIncomePerSecond(factoryID, floor, level);
  }
  const double wood = GetFixedWoodCountPerSecond(level, truckCount);
  // Coins per second over logs per second gives coins per log. Both sides carry the same
  // ProductsPerSecond factor, so the level matters only through the floors' gain, unless it has no
  // product row: then there is no wood and the reward is 0.
  return wood > 0 ? income / wood * Estimator::RECYCLE_AREA_REWARD_MUL : 0;
}

double GetUnlockSingleWoodReward(int factoryID) {
  return RewardAt(factoryID, Estimator::MIN_LOCAL_FLOOR_ID,
                  Estimator::UNLOCKED_TRUCK_COUNT_AT_RECYCLE_UNLOCK, 1);
}

double GetMaxProgressSingleWoodReward(int factoryID) {
  return RewardAt(factoryID, Estimator::MAX_LOCAL_FLOOR_ID, Estimator::MAX_TRUCK_COUNT,
                  FactoryInfo::MAX_FLOOR_LEVEL);
}

double GetLogarithmicLevelValue(double low, double high, float progress) {
  // The geometric curve needs a positive low end and a higher high end; otherwise the value runs
  // in a straight line.
  if (low <= 0 || low >= high) return low + (high - low) * progress;
  // Equal steps of progress multiply the value by equal factors: between 10 and 1000, progress 0.5
  // gives 100, where a straight line would give 505.
  return low * std::pow(high / low, progress);
}

}  // namespace

double Estimator::GetFactorySingleWoodReward(int factoryID) {
  return GetFactorySingleWoodReward(factoryID, GetCurrentWoodProfitLevel(factoryID));
}

double Estimator::GetFactorySingleWoodReward(int factoryID, int woodProfitLevel) {
  auto& tables = Global<FixedWoodProfitTable>();
  // Built only when the factory has no table, so a curve configured earlier is kept. The call
  // writes to the same global map that the reference above points to.
  if (!tables.contains(factoryID)) {
    ConfigureWoodProfitCurve(factoryID, FactoryRecycleUpgradeType::WoodProfit,
                             MAX_WOOD_PROFIT_LEVEL);
  }
  return tables[factoryID][Clamp(woodProfitLevel, MIN_WOOD_PROFIT_LEVEL, MAX_WOOD_PROFIT_LEVEL)];
}

int Estimator::GetCurrentWoodProfitLevel(int factoryID) {
  const FactoryRecycleModule* park = FactoryRecycleModule::Current();
  // Upgrade levels are read from the current park only, so any other factory is priced at the
  // lowest level.
  if (!park || park->FactoryID() != factoryID) return MIN_WOOD_PROFIT_LEVEL;
  return park->UpgradeController().GetWindowUpgradeLevel(FactoryRecycleUpgradeType::WoodProfit);
}

// The reference upgrade sets how quickly the reward climbs from level to level, while the two ends
// depend on the factory alone. Calling it again overwrites the factory's table.
void Estimator::ConfigureWoodProfitCurve(int factoryID, FactoryRecycleUpgradeType referenceType,
                                         int referenceUpgradeCount) {
  const double low = GetUnlockSingleWoodReward(factoryID);
  const double high = GetMaxProgressSingleWoodReward(factoryID);
  const std::vector<float> progress =
      FactoryRecycleUpgradeCostCalculator::BuildAdaptedUpgradeProgressTable(
          factoryID, referenceType, referenceUpgradeCount, MIN_WOOD_PROFIT_LEVEL,
          MAX_WOOD_PROFIT_LEVEL);

  auto& table = Global<FixedWoodProfitTable>()[factoryID];
  for (int level = MIN_WOOD_PROFIT_LEVEL; level <= MAX_WOOD_PROFIT_LEVEL; ++level) {
    // The progress table is indexed by the level itself, so it has to reach up to
    // MAX_WOOD_PROFIT_LEVEL.
    table[level] = GetLogarithmicLevelValue(low, high, progress[level]);
  }
}

RecycleBalanceEstimate Estimator::BuildEstimate(int factoryID) {
  const int worldID = FactoryMgr::GetWorldID(factoryID);
  const FactoryInfo* factory =
      worldID == 0 ? nullptr : FactoryMgr::Instance().GetFacotryInfoFromID(factoryID);
  // World 0 or an unknown factory gives a default estimate, without a factory ID.
  if (!factory) return {};

  RecycleBalanceEstimate estimate{.factoryID = factoryID, .worldID = worldID};
  for (const auto& floor : factory->Floors()) {
    if (floor->State() != FloorState::Unlock) continue;
    const int number = floor->GetFloorID();
    const bool isHarvest = number % 2 == 1;
    if (isHarvest) {
      // Odd floors supply the trucks: floors 1, 3 and 5 stand for trucks 1, 2 and 3.
      estimate.woodCountPerSecond += WoodPerSecondOfTruck(number / 2 + 1, floor->Level());
    }
    // Comes after the wood count, so a harvest floor below MIN_LOCAL_FLOOR_ID still adds logs but
    // no floor income.
    if (number < MIN_LOCAL_FLOOR_ID) continue;
    ++estimate.affectedFloorCount;
    estimate.localFloorReducedIncomePerSecond += floor->GetReducedIncomePerSecondByLocalFloorRule();
    // Uses the fixed formula at the floor's present level, the same one that the reward is built
    // on, so research and boosts don't move it.
    estimate.stableIncomePerSecond +=
        GetFixedFloorReducedIncomePerSecond(factoryID, number, floor->Level());
    estimate.directIncomePerSecond += floor->GetPerSecondIncome();
  }
  estimate.singleWoodReward = GetFactorySingleWoodReward(factoryID);
  estimate.reducedIncomePerSecond = estimate.singleWoodReward * estimate.woodCountPerSecond;
  // Only direct and park income make up the total; the withheld and stable sums are there for
  // comparison.
  estimate.totalIncomePerSecond = estimate.directIncomePerSecond + estimate.reducedIncomePerSecond;
  return estimate;
}

std::string Estimator::BuildDebugSummary(const RecycleBalanceEstimate& estimate) {
  return Format(
      "[RecycleBalanceEstimator] world={0} factory={1} floors={2} withheld={3:F2} stable={4:F2} "
      "park={5:F2} direct={6:F2} total={7:F2} wood={8:F2} reward={9:F2}",
      estimate.worldID, estimate.factoryID, estimate.affectedFloorCount,
      estimate.localFloorReducedIncomePerSecond, estimate.stableIncomePerSecond,
      estimate.reducedIncomePerSecond, estimate.directIncomePerSecond,
      estimate.totalIncomePerSecond, estimate.woodCountPerSecond, estimate.singleWoodReward);
}

}  // namespace millrace
