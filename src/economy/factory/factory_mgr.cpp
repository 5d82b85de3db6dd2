/*
 * Runs the factories as one economy. Init restores the saved position, builds a factory from each
 * group of floor rows and only then subscribes to messages. Each frame Update ticks the current
 * factory and the running bonus timers. Income flows up in stages: each factory sums its floors,
 * and RefreshTotalPerSecondIncome adds those cached sums, so a factory must be refreshed before
 * the total. Starting over after the last world takes CheckAllComplete, then Reset, then
 * EnterResetWorld.
 */
#include "economy/factory/factory_mgr.h"

#include <tsl/ordered_map.h>

#include "economy/factory/world_factories.h"
#include "economy/research/upgrade_mgr.h"
#include "engine/core/date_time.h"
#include "engine/core/frame_time.h"
#include "foundation/messages/send.h"

namespace millrace {

namespace {

constexpr float kCollectInterval = 1;
constexpr int kLastFactoryID = 10;
constexpr int kLastWorldID = 109;

bool IsReadyToUnlock(const FloorInfo* floor) {
  return floor && floor->CanUnlock() && floor->UnlockTime() <= 0;
}

// Trucks stand on the odd floors, so with three in service the next is floor 2 * 3 + 1 = 7. The
// count stands in for a position, which holds while they are bought in order. After the fifth it
// asks for floor 11, which the factory lacks, and gives null.
FloorInfo* NextTruck(const FactoryInfo* factory) {
  if (!factory) return nullptr;
  return factory->GetFloorInfoFromLocalID(2 * factory->GetTruckUnlockCount() + 1);
}

FloorInfo* NextStation(const FactoryInfo* factory) {
  if (!factory) return nullptr;
  // Stations stand on the even floors: none gives floor 2, two give floor 6.
  return factory->GetFloorInfoFromLocalID(2 * factory->GetBuildUnlockCount() + 2);
}

}  // namespace

void FactoryMgr::Init() {
  curFactoryID_.Load();
  curWorldID_.Load();
  showNextWorld_.Load();
  // A save from beyond the last world has no row, and is reset when play starts.
  refWorld_ = RefWorld::Find(CurWorldID());
  if (!refWorld_) Log::Warning("There is no world {}", CurWorldID());
  InitFactories();
  if (!GetFacotryInfoFromID(CurFactoryID()) && !factories_.empty()) {
    curFactoryID_.Set(factories_.front()->FactoryID());
  }
  RefreshTotalPerSecondIncome();
  RefreshProfit();
  InitMsg();
}

void FactoryMgr::InitFactories() {
  // An ordered map keeps the factories in the order the table first names them, which Init relies
  // on when it falls back to the first.
  tsl::ordered_map<int, std::vector<const RefFloor*>> rowsByFactory;
  for (const RefFloor& row : RefFloor::Rows()) rowsByFactory[row.Factory].push_back(&row);
  for (const auto& [id, rows] : rowsByFactory) {
    factories_.push_back(std::make_unique<FactoryInfo>(id, rows));
  }
}

void FactoryMgr::InitMsg() {
  Send::RegisterMsg(SendType::SaveGame, this, &FactoryMgr::OnSaveGame);
  Send::RegisterMsg(SendType::OpenBoost, this, &FactoryMgr::OnOpenBoost);
  Send::RegisterMsg(SendType::CEOUpgrade, this, &FactoryMgr::OnCEOUpgrade);
  Send::RegisterMsg(SendType::ResearchRefresh, this, &FactoryMgr::RefreshProfit);
  Send::RegisterMsg(SendType::OfflineTimeGain, this, &FactoryMgr::OnOfflineTimeGain);
  Send::RegisterMsg(SendType::OpenAutoCollect, this, &FactoryMgr::OnOpenAutoCollect);
  Send::RegisterMsg(SendType::TrySetTotalSecondIncome, this,
                    &FactoryMgr::RefreshTotalPerSecondIncome);
  Send::RegisterMsg(SendType::AchievementProfitChange, this, &FactoryMgr::RefreshProfit);
  Send::RegisterMsg(SendType::FactoryChange, this, &FactoryMgr::RefreshProfit);
}

void FactoryMgr::Update() {
  // The factory moves before the bonus timers, so the frame that ends the boost still passes the
  // doubled pace.
  if (FactoryInfo* current = GetCurrentFactory()) current->Update(GetBoostSpeedMul());
  if (boostOpen_) UpdateBoost();
  if (autoCollect_) UpdateAutoCollect();
}

void FactoryMgr::OnSaveGame() {
  for (const auto& factory : factories_) factory->SaveData();
}

void FactoryMgr::OnCEOUpgrade() {
  for (const auto& factory : factories_) factory->RefreshFloorData();
}

void FactoryMgr::OnOfflineTimeGain(const Payload& payload) {
  const auto offTime = payload.Get<std::int64_t>(0);
  for (const auto& factory : factories_) factory->OffTimeGain(offTime);
}

// --- Factories ---

FactoryInfo* FactoryMgr::FindFactory(int factoryID) const {
  const auto found = std::ranges::find(factories_, factoryID, &FactoryInfo::FactoryID);
  return found == factories_.end() ? nullptr : found->get();
}

FactoryInfo* FactoryMgr::GetFacotryInfoFromID(int factoryID) const {
  FactoryInfo* factory = FindFactory(factoryID);
  if (!factory) Log::Error("FactoryInfo is null: {}", factoryID);
  return factory;
}

void FactoryMgr::SetCurFactoryID(int factoryID) {
  curFactoryID_.Set(factoryID);
  Send::SendMsg(SendType::FactoryChange);
}

int FactoryMgr::GetNextFactoryID(bool isNext) const {
  if (!isNext) {
    const int first = refWorld_ ? refWorld_->StartFactory : kFirstFactoryID;
    // Going back stops at the current world's first factory, so an earlier world is out of reach.
    return CurFactoryID() > first ? CurFactoryID() - 1 : 0;
  }
  const FactoryInfo* current = GetCurrentFactory();
  const int next = CurFactoryID() + 1;
  return current && FindFactory(next) && current->IsUnlock() ? next : 0;
}

FactoryInfo* FactoryMgr::GetNextFactory(bool isNext) const {
  return GetFacotryInfoFromID(GetNextFactoryID(isNext));
}

bool FactoryMgr::CanShowNextFactoryButton() const {
  const int next = GetNextFactoryID(true);
  // A next ID above 0 proves that the current factory exists, so it can be used here without a
  // null test.
  return next > 0 && next <= kLastFactoryID && GetCurrentFactory()->IsCompleted();
}

bool FactoryMgr::IsLastTruckCanUnlock() const {
  return IsReadyToUnlock(NextTruck(GetCurrentFactory()));
}

bool FactoryMgr::IsLastBuildCanUnlock() const {
  return IsReadyToUnlock(NextStation(GetCurrentFactory()));
}

std::optional<FactoryMgr::LastTruckData> FactoryMgr::GetLastTruckData() const {
  FloorInfo* truck = NextTruck(GetCurrentFactory());
  if (!truck) return std::nullopt;
  return LastTruckData{GetCurrentFactory()->GetTruckUnlockCount(), truck->GetUnlockCost(), truck};
}

// --- Income ---

void FactoryMgr::RefreshTotalPerSecondIncome() {
  factorysPerSecondIncome_ = 0;
  for (const auto& factory : factories_) {
    factorysPerSecondIncome_ += factory->FloorsPerSecondIncome();
  }
}

void FactoryMgr::RefreshCurrentFactoryPerSecondIncome() {
  if (FactoryInfo* current = GetCurrentFactory()) current->RefreshSecondIncome();
}

void FactoryMgr::RefreshProfit() {
  const UpgradeMgr& research = UpgradeMgr::Instance();
  extraAutoTime_ = research.GetProfit(ProfitType::AutoCollectTime) * kSecondsPerMinute;
  extraBoostTime_ = research.GetProfit(ProfitType::BoostTime) * kSecondsPerMinute;
  for (const auto& factory : factories_) factory->RefreshProfit();
}

void FactoryMgr::TotalCollect() {
  if (FactoryInfo* current = GetCurrentFactory()) current->CollectCoin();
  Send::SendMsg(SendType::FactoryCoinChange, CurFactoryID());
}

// --- Timed bonuses ---

void FactoryMgr::SetBoostOpen(bool open) {
  // The flag changes first because the income refreshes below read it. Opening again during a
  // boost sets the clock back to 0, so the time starts over rather than adding up.
  boostOpen_ = open;
  boostTime_ = 0;
  Send::SendMsg(SendType::SpeedBoostOpen, open);
  RefreshCurrentFactoryPerSecondIncome();
  if (!open) {
    // Factories that the player left during the boost still count it.
    for (const auto& factory : factories_) {
      // Refreshing with the boost closed also clears the factory's own flag. The total comes after
      // this loop, or it would keep the doubled sums.
      if (factory->IsIncomeBoosted()) factory->RefreshSecondIncome();
    }
  }
  RefreshTotalPerSecondIncome();
}

void FactoryMgr::UpdateBoost() {
  boostTime_ += FrameTime::Delta();
  if (boostTime_ >= TotalBoostTime()) SetBoostOpen(false);
}

void FactoryMgr::OnOpenAutoCollect() {
  autoCollect_ = true;
  collectTime_ = lastCollectTime_ = 0;
  TotalCollect();
  Send::SendMsg(SendType::AutoCollectOpen, true);
}

void FactoryMgr::UpdateAutoCollect() {
  collectTime_ += FrameTime::Delta();
  if (collectTime_ - lastCollectTime_ >= kCollectInterval) {
    // The overshoot is dropped: a collection at 1.3 seconds puts the next at 2.3 or later. A long
    // frame collects once, which loses nothing, since one collection takes all the coin.
    lastCollectTime_ = collectTime_;
    TotalCollect();
  }
  if (collectTime_ < TotalCollectTime()) return;
  autoCollect_ = false;
  collectTime_ = lastCollectTime_ = 0;
  Send::SendMsg(SendType::AutoCollectOpen, false);
}

// --- Worlds ---

int FactoryMgr::GetWorldID(int factoryID) {
  int worldID = 0;
  for (const millrace::RefWorld& world : RefWorld::Rows()) {
    worldID = world.Index;
    // The rows must be in ascending order of EndFactory. If the worlds ended at factories 3 and 6,
    // factory 4 would pass the first row and stop at the second.
    if (world.EndFactory >= factoryID) break;
  }
  return worldID;
}

bool FactoryMgr::IsCurrentWorldCompleted() const {
  return refWorld_ && std::ranges::all_of(FactoryIDsOf(refWorld_), [this](int id) {
           const FactoryInfo* factory = FindFactory(id);
           return factory && factory->IsCompleted();
         });
}

bool FactoryMgr::IsCurrentWorldFinished() const {
  bool isFinished = refWorld_ != nullptr;
  for (const int id : FactoryIDsOf(refWorld_)) {
    const FactoryInfo* factory = FindFactory(id);
    if (!factory) Log::Error("factoryInfo is null : {}", id);
    // There is no early exit, so each missing factory is logged. Without a world the result starts
    // false, and &= cannot raise it.
    isFinished &= factory && factory->IsFinished();
  }
  return isFinished;
}

void FactoryMgr::SetShowNextWorld(bool show) {
  showNextWorld_.Set(show);
  Send::SendMsg(SendType::ShowNextWorld);
}

bool FactoryMgr::CheckAllComplete() {
  // Only the last floor of each factory needs a level here, a weaker test than
  // IsCurrentWorldCompleted.
  const bool isDone =
      CurWorldID() > kLastWorldID || (CurWorldID() == kLastWorldID && IsCurrentWorldFinished());
  if (isDone) Send::SendMsg(SendType::TryResetWorld);
  return isDone;
}

void FactoryMgr::Reset() {
  // The saved IDs change without messages, and refWorld_ keeps the old world until
  // EnterResetWorld.
  curFactoryID_.Set(kFirstFactoryID);
  curWorldID_.Set(kFirstWorldID);
  for (const auto& factory : factories_) factory->Reset();
  RefreshTotalPerSecondIncome();
}

void FactoryMgr::EnterResetWorld() {
  // The new world must be in place before the messages, whose listeners may ask for it.
  refWorld_ = RefWorld::GetRef(CurWorldID());
  const int start = refWorld_ ? refWorld_->StartFactory : kFirstFactoryID;
  Send::SendMsg(SendType::WorldChange, start);
  SetCurFactoryID(start);
}

}  // namespace millrace
