#pragma once

#include <memory>
#include <span>
#include <vector>

#include "economy/factory/factory_house_info.h"
#include "economy/factory/floor_info.h"

namespace millrace {

// One factory: its ten floors, its house, and the coin that it has earned and the player has not
// yet collected.
class FactoryInfo : public Tracked {
 public:
  static constexpr std::string_view FACTORY_COIN_KEY = "FACTORY_COIN_KEY";
  static constexpr int MAX_FLOOR_COUNT = FloorInfo::MAX_FLOOR_COUNT;
  static constexpr int MAX_FLOOR_LEVEL = FloorInfo::MAX_FLOOR_LEVEL;

  FactoryInfo(int factoryID, std::span<const RefFloor* const> refFloorList);
  FactoryInfo(const FactoryInfo&) = delete;

  int FactoryID() const { return factoryID_; }
  static int MaxFloorLevel() { return MAX_FLOOR_LEVEL; }
  bool IsCurrntChooseFactory() const;

  // In the table's order.
  const std::vector<std::unique_ptr<FloorInfo>>& Floors() const { return floors_; }
  // Null when the factory has no such floor.
  FloorInfo* GetFloorInfoFromID(int floorID) const;
  FloorInfo* GetFloorInfoFromLocalID(int localFloorID) const;
  // The last floor that is unlocked, or else the first that is not; null when there is none.
  FloorInfo* GetLastFloor(bool isUnlock) const;

  // Whether the first floor, every floor, or the last floor has a level.
  bool IsUnlock() const;
  bool IsCompleted() const;
  bool IsFinished() const;

  // Floors whose unlock or next level the player can pay, locked ones included.
  int GetCanUpgradeCount() const;
  int GetUnlockFloorCount() const;
  int GetTruckUnlockCount() const { return factoryHouseInfo.GetTruckCount(); }
  int GetBuildUnlockCount() const { return GetUnlockFloorCount() - GetTruckUnlockCount(); }

  // A whole number; halves round to even. It reaches the saved game with SaveData.
  double Coin() const { return coin_; }
  void SetCoin(double value);
  // The one place where the boosts multiply what is earned, so callers pass the plain gain.
  void AddCoin(double gain);
  void CollectCoin();
  void OffTimeGain(std::int64_t offTime);
  void SaveData() const;

  // As of the last RefreshSecondIncome.
  double FloorsPerSecondIncome() const { return floorsPerSecondIncome_; }
  // Whether that was during the speed boost.
  bool IsIncomeBoosted() const { return isIncomeBoosted_; }
  float WorkerSpeedMul() const { return workerSpeedMul_; }

  void Update(float speedMul);
  void RefreshSecondIncome();
  void RefreshProfit();
  void RefreshFloorData();
  void Reset();
  void UnlockAll();
  void UnlockAllAndMax();

  FactoryHouseInfo factoryHouseInfo;

 private:
  std::string CoinKey() const;

  int factoryID_;
  std::vector<std::unique_ptr<FloorInfo>> floors_;
  double coin_ = 0;
  double floorsPerSecondIncome_ = 0;
  bool isIncomeBoosted_ = false;
  float workerSpeedMul_ = 1;
};

}  // namespace millrace
