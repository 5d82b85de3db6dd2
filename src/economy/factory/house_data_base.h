#pragma once

#include "economy/saved.h"
#include "engine/core/handle.h"
#include "foundation/tables/ref_rows.h"

namespace millrace {

// One upgrade line of one factory's house: how many workers it has, how fast they walk, or how
// many logs each carries.
class HouseDataBase : public Tracked {
 public:
  HouseDataBase(int factoryID, const RefHouseData& row);

  HouseDataType Type() const { return refHouseData.houseDataType; }
  int Level() const { return level_.Get(); }
  bool IsMax() const { return Level() >= refHouseData.MaxLevel; }
  // Workers, a factor on their speed, or logs. `level` -1 means the present level.
  float GetValue(int level = -1) const;

  // Gold for the next level: computed, and as computed at the last change of level.
  double GetCost() const;
  double GetCacheCost() const { return cost_; }
  // Takes that as the cached price, or with -1 computes it again.
  void RefreshCostCache(double cost = -1) { cost_ = cost == -1 ? GetCost() : cost; }
  bool CanUpgrade() const;
  // A refusal shows a toast and gives false.
  bool TryUpgrade();

  std::string GetSaveKey() const;

  const RefHouseData& refHouseData;

 private:
  void SetLevel(int level);

  int factoryID_;
  Saved<int> level_{GetSaveKey(), refHouseData.InitLevel};
  double cost_ = 0;
};

}  // namespace millrace
