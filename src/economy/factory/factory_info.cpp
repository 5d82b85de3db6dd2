/*
 * Adds up what the floors earn and holds it as coin until it is collected into the player's gold.
 * Earnings come in through AddCoin or OffTimeGain, and both end in SetCoin, which rounds the
 * amount and reports it for the current factory. The income per second is a cached sum: after a
 * floor's level or gain changes, RefreshSecondIncome must run before the new figure shows.
 * Lookups, counts and refreshes all walk the one floor list.
 */
#include "economy/factory/factory_info.h"

#include "economy/boosts/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/factory/floor_format_proxy.h"
#include "economy/offline_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "foundation/messages/send.h"

namespace millrace {

FactoryInfo::FactoryInfo(int factoryID, std::span<const RefFloor* const> refFloorList)
    : factoryHouseInfo(factoryID), factoryID_(factoryID) {
  // Only a damaged save holds less than nothing, and collecting it would take gold away.
  coin_ = std::max(LoadAmount(CoinKey()), 0.0);
  for (const RefFloor* row : refFloorList) {
    floors_.push_back(FloorFormatProxy::GetFloorInfo(*this, *row));
  }
  // Both calls read floors_, so they follow the loop; otherwise the index of trucks would be empty
  // and the income 0.
  factoryHouseInfo.InitTruckInfo(*this);
  RefreshSecondIncome();
}

bool FactoryInfo::IsCurrntChooseFactory() const {
  return factoryID_ == FactoryMgr::Instance().CurFactoryID();
}

FloorInfo* FactoryInfo::GetFloorInfoFromID(int floorID) const {
  for (const auto& floor : floors_) {
    if (floor->RefFloor().FloorID == floorID) return floor.get();
  }
  return nullptr;
}

FloorInfo* FactoryInfo::GetFloorInfoFromLocalID(int localFloorID) const {
  // Floor numbers run on across factories: with ten floors each, local floor 4 of factory 3 is (3
  // - 1) * 10 + 4 = 24.
  return GetFloorInfoFromID((factoryID_ - 1) * MAX_FLOOR_COUNT + localFloorID);
}

FloorInfo* FactoryInfo::GetLastFloor(bool isUnlock) const {
  FloorInfo* lastUnlocked = nullptr;
  for (const auto& floor : floors_) {
    if (floor->State() == FloorState::Unlock) {
      lastUnlocked = floor.get();
    } else if (!isUnlock) {
      // A floor still counting down, or waiting after its countdown, also counts as not unlocked.
      return floor.get();
    }
  }
  return isUnlock ? lastUnlocked : nullptr;
}

bool FactoryInfo::IsUnlock() const {
  if (floors_.empty()) Log::Error("floorDic count is Error!");
  return !floors_.empty() && floors_.front()->Level() > 0;
}

bool FactoryInfo::IsCompleted() const {
  // With no floors this is true, as all_of is on an empty list, while IsUnlock gives false.
  return std::ranges::all_of(floors_, [](const auto& floor) { return floor->Level() > 0; });
}

bool FactoryInfo::IsFinished() const { return floors_.empty() || floors_.back()->Level() > 0; }

int FactoryInfo::GetCanUpgradeCount() const {
  return static_cast<int>(std::ranges::count_if(
      floors_, [](const auto& floor) { return floor->CanUnlock() || floor->CanUpgrade(); }));
}

int FactoryInfo::GetUnlockFloorCount() const {
  return static_cast<int>(std::ranges::count(floors_, FloorState::Unlock, &FloorInfo::State));
}

void FactoryInfo::SetCoin(double value) {
  coin_ = RoundToEven(value);
  if (IsCurrntChooseFactory()) Send::SendMsg(SendType::FactoryCoinChange, factoryID_);
}

void FactoryInfo::AddCoin(double gain) { SetCoin(coin_ + BoostMgr::Instance().TotalMul() * gain); }

void FactoryInfo::CollectCoin() {
  CurrencyMgr::Instance().AddCoin(coin_);
  SetCoin(0);
  // The gold is saved at once, so a killed game would otherwise pay this coin again.
  SaveData();
}

void FactoryInfo::OffTimeGain(std::int64_t offTime) {
  if (offTime <= 0 || floorsPerSecondIncome_ <= 0) return;
  const OfflineMgr& offline = OfflineMgr::Instance();
  // The multiplier of AddCoin is not applied here, since this goes straight to SetCoin.
  SetCoin(coin_ + offline.CountBoostReward(floorsPerSecondIncome_, offTime) *
                      offline.GetOffTimeRewardMul());
}

std::string FactoryInfo::CoinKey() const {
  return fmt::format("Factory_{}{}", FACTORY_COIN_KEY, factoryID_);
}

void FactoryInfo::SaveData() const { SaveAmount(CoinKey(), coin_); }

void FactoryInfo::Update(float speedMul) {
  for (const auto& floor : floors_) floor->Update(speedMul);
}

void FactoryInfo::RefreshSecondIncome() {
  floorsPerSecondIncome_ = 0;
  for (const auto& floor : floors_) {
    // GetPerSecondIncome counts the speed boost, so the flag below records which rate this sum was
    // made with.
    if (floor->Level() > 0) floorsPerSecondIncome_ += floor->GetPerSecondIncome();
  }
  isIncomeBoosted_ = FactoryMgr::Instance().BoostOpen();
}

void FactoryInfo::RefreshProfit() {
  workerSpeedMul_ = 1 + UpgradeMgr::Instance().GetProfit(ProfitType::ConveyorSpeed);
  for (const auto& floor : floors_) floor->RefreshProfit();
}

void FactoryInfo::RefreshFloorData() {
  for (const auto& floor : floors_) floor->RefreshData();
}

void FactoryInfo::Reset() {
  SetCoin(0);
  SaveData();
  for (const auto& floor : floors_) floor->Reset();
  RefreshSecondIncome();
}

void FactoryInfo::UnlockAll() {
  for (const auto& floor : floors_) {
    // UpgradeSuccess takes no payment and brings a floor from level 0 to 1, with the usual unlock
    // messages.
    if (floor->Level() <= 0) floor->UpgradeSuccess();
  }
  Send::SendMsg(SendType::UnlockAllView);
}

void FactoryInfo::UnlockAllAndMax() {
  for (const auto& floor : floors_) floor->CheatMax();
  Send::SendMsg(SendType::UnlockAllView);
}

}  // namespace millrace
