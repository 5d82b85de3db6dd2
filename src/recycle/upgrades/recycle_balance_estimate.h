#pragma once

namespace millrace {

// For balancing: how a park's pay compares with its factory's floors above 3, as they are now.
struct RecycleBalanceEstimate {
  int factoryID = 0;
  int worldID = 0;
  int affectedFloorCount = 0;
  double localFloorReducedIncomePerSecond = 0;  // What the local floor factor takes from them.
  double stableIncomePerSecond = 0;             // Their income without research and prestige.
  double reducedIncomePerSecond = 0;            // What the park pays if it gets every log.
  double directIncomePerSecond = 0;             // What they pay themselves.
  double totalIncomePerSecond = 0;              // The last two together.
  double woodCountPerSecond = 0;
  double singleWoodReward = 0;
};

}  // namespace millrace
