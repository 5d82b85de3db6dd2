/*
 * Prices a step by reading a cumulative cost curve at its two ends and charging for the
 * difference. GetCumulativeStageBudget builds the curve from whole floor budgets plus a
 * power-shaped part of the floor in progress. GetAdaptedUpgradeCost interpolates between such step
 * prices for a track of another length, and the progress table adds up the window prices. Nothing
 * is cached here, so prices follow the floors and CEO skills at the time of the call.
 */
#include "recycle/upgrades/factory_recycle_upgrade_cost_calculator.h"

#include "economy/ceos/ceo_mgr.h"
#include "economy/factory/factory_mgr.h"

namespace millrace {
namespace {

using Calculator = FactoryRecycleUpgradeCostCalculator;

constexpr int kStageCount = Calculator::MAX_LOCAL_FLOOR_ID - Calculator::MIN_LOCAL_FLOOR_ID + 1;
constexpr int kFirstLateFloor = 6;  // From here on another CEO skill lowers the prices.
// Weighs the price in GetUpgradeCost and the unlock share in GetStageCurveK. Both need the same
// value, or a stage's first step no longer matches the unlock.
constexpr double kBudgetWeight = 0.5;
// Keeps the logarithm finite when a floor unlocks for nothing.
constexpr double kMinUnlockShare = 0.0001;

float Share(int part, int whole) {
  return whole == 0 ? 0 : Clamp01(static_cast<float>(part) / static_cast<float>(whole));
}

// What the floor costs from locked to its last level.
double GetFloorStageBudget(const FloorInfo* floor) {
  if (!floor) return 0;
  // The sum of 1 to MAX_FLOOR_LEVEL - 1: the step up from level n counts n times.
  constexpr double kLevelSum =
      FactoryInfo::MAX_FLOOR_LEVEL * (FactoryInfo::MAX_FLOOR_LEVEL - 1) / 2.;
  const RefFloor& row = floor->RefFloor();
  const double levelCost = std::pow(Calculator::FLOOR_BASE_COST, row.FloorID) *
                           Calculator::FLOOR_UPGRADE_BASE_MUL * row.GrindRate *
                           Calculator::FLOOR_NEW_BALANCE_MUL;
  const CEOSkillType skill = floor->GetFloorID() < kFirstLateFloor ? CEOSkillType::UpgradePrice1
                                                                   : CEOSkillType::UpgradePrice2;
  // An addition of -0.2 gives 0.8. It scales the level costs but not the unlock.
  const float ceoMul = 1 + CEOMgr::Instance().GetTypeAddition(skill);
  return floor->GetUnlockCost() + floor->CurPrestigeProfit() * kLevelSum * levelCost * ceoMul;
}

// The exponent with which a stage's first step costs as much as its floor's unlock.
double GetStageCurveK(const FloorInfo* floor, double budget, int stepCount) {
  const float stagesPerStep = static_cast<float>(kStageCount) / static_cast<float>(stepCount);
  // At seven steps a step is exactly one stage, and log(1) = 0 could not serve as the divisor
  // below.
  if (!floor || budget <= 0 || stagesPerStep >= 1) return Calculator::MIN_STAGE_CURVE_K;
  // With 28 steps, a step is 0.25 of a stage. An unlock of 100 in a budget of 3200 has a share of
  // 100 / 1600 = 0.0625, so the exponent is 2, and the first step costs 0.25^2 * 3200 * 0.5 = 100.
  const double unlockShare =
      Clamp(floor->GetUnlockCost() / (budget * kBudgetWeight), kMinUnlockShare, 1.);
  return Clamp<double>(std::log(unlockShare) / std::log(double{stagesPerStep}),
                       Calculator::MIN_STAGE_CURVE_K, Calculator::MAX_STAGE_CURVE_K);
}

double GetCumulativeStageBudget(const FactoryInfo& factory, float progress, int stepCount) {
  const auto floorOf = [&](int stage) {
    return factory.GetFloorInfoFromLocalID(Calculator::MIN_LOCAL_FLOOR_ID + stage);
  };
  const float stages = kStageCount * progress;
  // Progress 0.5 is 3.5 stages: floors 4 to 6 in full and floor 7 with intoStage 0.5. Progress 1
  // would give stage 7, so it is held at 6 with intoStage 1.
  const int stage = std::min(FloorToInt(stages), kStageCount - 1);
  const float intoStage = Clamp01(stages - static_cast<float>(stage));

  double total = 0;
  for (int done = 0; done < stage; ++done) total += GetFloorStageBudget(floorOf(done));
  const double budget = GetFloorStageBudget(floorOf(stage));
  return total + std::pow(intoStage, GetStageCurveK(floorOf(stage), budget, stepCount)) * budget;
}

}  // namespace

// All four tracks have the same weight.
double Calculator::GetUpgradeCost(int factoryID, FactoryRecycleUpgradeType, int upgradeID,
                                  int totalUpgradeCount) {
  const FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(factoryID);
  if (!factory) return 0;
  const int step = std::max(upgradeID, 0);
  const int stepCount = std::max(totalUpgradeCount, 1);
  const double rise = GetCumulativeStageBudget(*factory, Share(step + 1, stepCount), stepCount) -
                      GetCumulativeStageBudget(*factory, Share(step, stepCount), stepCount);
  return kBudgetWeight * std::max(rise, 0.);
}

double Calculator::GetAdaptedUpgradeCost(int factoryID, FactoryRecycleUpgradeType referenceType,
                                         int referenceUpgradeCount, int currentLevel, int minLevel,
                                         int maxLevel) {
  const int stepCount = std::max(referenceUpgradeCount, 1);
  const int lastPricedLevel = std::max(maxLevel - 1, minLevel);
  // Spreads the levels that can be bought over the reference steps. For levels 1 to 25 and 12
  // steps, level 1 lands on 0, level 24 on 11, and level 12 on 11 / 23 * 11 = 5.26, about a
  // quarter of the way from step 5 to 6.
  const float place = Share(currentLevel - minLevel, lastPricedLevel - minLevel) *
                      static_cast<float>(stepCount - 1);
  const int step = FloorToInt(place);
  const double low = GetUpgradeCost(factoryID, referenceType, step, stepCount);
  const double high =
      GetUpgradeCost(factoryID, referenceType, std::min(step + 1, stepCount - 1), stepCount);
  return low + (high - low) * (place - static_cast<float>(step));
}

double Calculator::GetWindowUpgradeCost(int factoryID, FactoryRecycleUpgradeType referenceType,
                                        int referenceUpgradeCount, int currentLevel, int minLevel,
                                        int maxLevel) {
  if (referenceUpgradeCount <= 0) {
    // The level itself is the step here, so level 1 of 25 pays for the rise from 1/25 to 2/25.
    return GetUpgradeCost(factoryID, referenceType, currentLevel, maxLevel);
  }
  return GetAdaptedUpgradeCost(factoryID, referenceType, referenceUpgradeCount, currentLevel,
                               minLevel, maxLevel);
}

std::vector<float> Calculator::BuildAdaptedUpgradeProgressTable(
    int factoryID, FactoryRecycleUpgradeType referenceType, int referenceUpgradeCount, int minLevel,
    int maxLevel) {
  minLevel = std::max(minLevel, 0);
  maxLevel = std::max(maxLevel, minLevel);

  std::vector<double> spent(maxLevel + 1);
  double firstPrice = 0;
  for (int level = minLevel; level < maxLevel; ++level) {
    const double price = GetWindowUpgradeCost(factoryID, referenceType, referenceUpgradeCount,
                                              level, minLevel, maxLevel);
    if (firstPrice <= 0) firstPrice = price;
    spent[level + 1] = spent[level] + price;
  }

  // Prices of 10 and 30 give sums of 0, 10 and 40, so the logarithms of 1, 2 and 5, and progress
  // 0, 0.43 and 1.
  const auto logSpent = [&](int level) { return std::log(spent[level] / firstPrice + 1); };
  std::vector<float> progress(maxLevel + 1);
  for (int level = minLevel; level <= maxLevel; ++level) {
    // Without a positive price, as for an unknown factory, progress rises evenly by level, which
    // also avoids dividing by 0.
    progress[level] = firstPrice > 0
                          ? Clamp01(static_cast<float>(logSpent(level) / logSpent(maxLevel)))
                          : Share(level - minLevel, maxLevel - minLevel);
  }
  return progress;
}

}  // namespace millrace
