#pragma once

#include "economy/factory/build_info.h"

namespace millrace {

// The station of floor 4. It also keeps both fleets of road trucks: its own, and that of floor 10.
// A fleet has as many trucks as levels, and survives a world reset.
class BuildInfo_2 : public BuildInfo {
 public:
  static constexpr std::string_view FLOOR_TRUCK_LEVEL = "FLOOR_TRUCK_LEVEL";
  static constexpr std::string_view FLOOR_BUILD_5_TRUCK_LEVEL = "FLOOR_BUILD_5_TRUCK_LEVEL";

  BuildInfo_2(millrace::FactoryInfo& factoryInfo, const millrace::RefFloor& refFloor);

  int TruckLevel() const { return truckLevel_.Get(); }
  int MaxTruckCount() const { return TruckLevel(); }
  int Build5TruckLevel() const { return build5TruckLevel_.Get(); }
  int MaxBuild5TruckCount() const { return Build5TruckLevel(); }

  double GetTruckUpgradeCost(bool isBuild5) const;
  // Free after an ad; else false when the gold is short. The stations decide how far a fleet goes.
  bool TryUpgradeTruckLevel(bool isAD);
  bool TryUpgradeBuild5TruckLevel(bool isAD);
  // These two take no payment.
  void UpgradeTruckLevelSuccess() { truckLevel_.Set(TruckLevel() + 1); }
  void UpgradeBuild5TruckLevelSuccess() { build5TruckLevel_.Set(Build5TruckLevel() + 1); }
  void ResetTruckData() { CurTruckCount = CurBuild5TruckCount = 0; }

  // Trucks on the road now, counted by the station.
  int CurTruckCount = 0;
  int CurBuild5TruckCount = 0;

 private:
  Saved<int> truckLevel_{GetSaveKey(FLOOR_TRUCK_LEVEL), 1};
  Saved<int> build5TruckLevel_{GetSaveKey(FLOOR_BUILD_5_TRUCK_LEVEL), 1};
};

}  // namespace millrace
