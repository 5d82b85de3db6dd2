/*
 * Prices and sells the next level of either truck fleet. Each attempt works out the cost, takes
 * the gold and only then raises the saved level, so a refused payment changes nothing. After an ad
 * the price is not even computed.
 */
#include "economy/factory/build_info_2.h"

#include "economy/currency_mgr.h"
#include "economy/factory/factory_info.h"

namespace millrace {

namespace {

// A fleet's next level costs this many times its floor's unlock, for each level it has.
constexpr double kTruckCostMul = 100;
constexpr double kBuild5TruckCostMul = 15;
constexpr int kBuild5FloorID = 10;

bool TryPay(double cost) {
  CurrencyMgr& currency = CurrencyMgr::Instance();
  if (cost > currency.Gold()) return false;
  currency.MinusCoin(cost);
  return true;
}

}  // namespace

// The base must be built first: both saved levels make their keys with GetSaveKey, which reads the
// floor's row.
BuildInfo_2::BuildInfo_2(millrace::FactoryInfo& factoryInfo, const millrace::RefFloor& refFloor)
    : BuildInfo(factoryInfo, refFloor) {
  truckLevel_.LoadUpTo();
  build5TruckLevel_.LoadUpTo();
}

double BuildInfo_2::GetTruckUpgradeCost(bool isBuild5) const {
  if (!isBuild5) return GetUnlockCost() * kTruckCostMul * TruckLevel();
  // This fleet serves another floor, so its price follows floor 10's unlock cost: at level 3, 45
  // times that.
  const FloorInfo* served = FactoryInfo().GetFloorInfoFromLocalID(kBuild5FloorID);
  if (!served) {
    Log::Error("Factory {} has no floor {}", RefFloor().Factory, kBuild5FloorID);
    return 0;
  }
  return served->GetUnlockCost() * kBuild5TruckCostMul * Build5TruckLevel();
}

bool BuildInfo_2::TryUpgradeTruckLevel(bool isAD) {
  if (!isAD && !TryPay(GetTruckUpgradeCost(false))) return false;
  UpgradeTruckLevelSuccess();
  return true;
}

bool BuildInfo_2::TryUpgradeBuild5TruckLevel(bool isAD) {
  if (!isAD && !TryPay(GetTruckUpgradeCost(true))) return false;
  UpgradeBuild5TruckLevelSuccess();
  return true;
}

}  // namespace millrace
