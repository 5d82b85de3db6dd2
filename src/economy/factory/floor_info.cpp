/*
 * Models one floor: its gain, its prices, and its way from locked to the highest level. TryUnlock
 * either opens the floor at once or starts a countdown, which Update watches and CheckUnlockTime
 * ends. Opening and upgrading both arrive at UpgradeSuccess, which raises the level, refreshes the
 * figures and then sends the messages. Gain and times are cached, so a new level, prestige or CEO
 * bonus does not reach them until RefreshData runs; RefreshProfit fetches the research and
 * achievement factors first. The state is not saved but worked out again on loading.
 */
#include "economy/factory/floor_info.h"

#include <cmath>

#include "economy/achievements/achievement_mgr.h"
#include "economy/ads/my_event_manager.h"
#include "economy/ceos/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "engine/core/frame_time.h"
#include "foundation/messages/send.h"
#include "foundation/time_mgr.h"

namespace millrace {

namespace {

constexpr float BASE_GAIN = 10;
constexpr float BASE_LEVEL_GAIN = 7;
constexpr double BASE_DATA_MUL = 2;
constexpr float NEW_BALANCE_MUL = 3;
constexpr double INCOME_BOOST_MUL = 2;
constexpr double INCOME_NORMAL_MUL = 1;
constexpr float REFRESH_TIME = 1;  // Seconds between two looks at the countdown.

constexpr double kUnlockCostMul = 2;
constexpr double kUpgradeCostMul = 4;
constexpr int kLastFloorAtFullGain = 3;
constexpr float kReducedGainMul = 0.5f;
constexpr int kLastFloorOfPriceGroup1 = 5;
constexpr double kSkipCostPerMinute = 5;

// Each floor deals in ten times the money of the one before.
double PowerOfTen(int exponent) { return std::pow(10.0, exponent); }

float CEOFactor(CEOSkillType skill) { return 1 + CEOMgr::Instance().GetTypeAddition(skill); }

float ResearchFactor(ProfitType type) { return 1 + UpgradeMgr::Instance().GetProfit(type); }

TimeStamp Now() { return TimeMgr::Instance().GetTimeStamp(); }

}  // namespace

double FloorInfo::BaseGain(int floorID, int level) {
  if (level <= 0) return 0;
  // Floor 3 at level 5 gives 100 * (10 + 7 * 4) = 3800.
  return PowerOfTen(floorID - 1) * (BASE_GAIN + BASE_LEVEL_GAIN * static_cast<float>(level - 1));
}

double FloorInfo::BaseUpgradeCost(int floorID) {
  return PowerOfTen(floorID) * kUpgradeCostMul * NEW_BALANCE_MUL;
}

FloorInfo::FloorInfo(millrace::FactoryInfo& factoryInfo, const millrace::RefFloor& refFloor)
    : factoryInfo_(factoryInfo), refFloor_(refFloor) {
  level_.LoadUpTo(MAX_FLOOR_LEVEL);
  prestigeLv_.LoadUpTo(GetFloorID());
  unlockTime_.Load();
  // A level outranks a start time, since a free floor whose wait was skipped keeps its start time.
  // A countdown that had ended is restored as still waiting, and the next look completes it.
  if (Level() > 0) {
    state_ = FloorState::Unlock;
  } else if (UnlockTime() > 0) {
    state_ = FloorState::WaitCutDown;
  }
}

std::string FloorInfo::GetSaveKey(std::string_view key) const {
  return fmt::format("{}_{}_{}", key, refFloor_.FloorID, refFloor_.Factory);
}

int FloorInfo::GetShowStep() const { return Level() / STEP_MUL; }

float FloorInfo::GetStepProgress() const {
  return IsMax() ? 1 : static_cast<float>(CurStepLevel() - 1) / STEP_MUL;
}

// --- Gain ---

void FloorInfo::RefreshProfit() {
  mineExGainMul_ = ResearchFactor(ProfitType::ProductPrice);
  advancedExGainMul_ = ResearchFactor(ProfitType::Efficiency);
  totalExGainMul_ = ResearchFactor(ProfitType::Revenue);
  // The achievement factor can rise but not fall, as the old value takes part in the maximum;
  // Reset keeps it too.
  achieveProfit_ =
      std::max(achieveProfit_, AchievementMgr::Instance().GetProfit(refFloor_.Factory));
  RefreshData();
}

void FloorInfo::RefreshData() {
  if (Level() > 0) {
    const RefProduct* product = RefProduct::GetRef(Level());
    productTime_ = DISTANCE / (product ? product->Speed : BASE_SPEED);
  }
  gain_ = GetGain(-1);
  totalUnlockTime_ = refFloor_.UnlockTime *
                     CEOFactor(IsFreeFloor() ? CEOSkillType::FactorTime : CEOSkillType::FloorTime);
}

double FloorInfo::GetPrestigeProfit(int lv) const {
  return std::pow(kPrestigeMul, lv == 0 ? PrestigeLv() : lv);
}

double FloorInfo::GetGainWithoutLocalFloorMul(int level) const {
  // With neutral factors, floor 1 at level 3 gives (10 + 7 * 2) * 2 = 48. A level of -1 means the
  // current one, and other values let a caller preview a gain.
  return BaseGain(refFloor_.FloorID, level == -1 ? Level() : level) *
         CEOFactor(CEOSkillType::Profits) * BASE_DATA_MUL * CurPrestigeProfit() * achieveProfit_;
}

float FloorInfo::GetLocalFloorGainMul() const {
  return GetFloorID() <= kLastFloorAtFullGain ? 1 : kReducedGainMul;
}

double FloorInfo::GetGain(int level) const {
  return GetGainWithoutLocalFloorMul(level) * GetLocalFloorGainMul();
}

double FloorInfo::PerSecond(double gain) const {
  if (productTime_ == 0) return 0;
  return gain / productTime_ *
         (FactoryMgr::Instance().BoostOpen() ? INCOME_BOOST_MUL : INCOME_NORMAL_MUL);
}

double FloorInfo::GetPerSecondIncome() const { return PerSecond(gain_); }

double FloorInfo::GetPerSecondIncomeBeforeLocalFloorGainMul() const {
  return PerSecond(GetGainWithoutLocalFloorMul(-1));
}

double FloorInfo::GetReducedIncomePerSecondByLocalFloorRule() const {
  // A station's gain also carries research multipliers, which the figure before the rule lacks.
  // With a combined multiplier of 3, 100 before the rule becomes 150 after it, and the difference
  // is held at 0.
  return std::max(0.0, GetPerSecondIncomeBeforeLocalFloorGainMul() - GetPerSecondIncome());
}

float FloorInfo::GetGainRate() const {
  if (productTime_ == 0) return 0;
  // The maximum level's gain, doubled, is the full scale, so the top level with a product time of
  // 1 reads 0.5. The speed boost is not counted.
  return static_cast<float>(GetGain(-1) / productTime_ / (2 * GetGain(MAX_FLOOR_LEVEL)));
}

// --- Unlocking ---

bool FloorInfo::IsFreeCost() const {
  const RefWorld* world = FactoryMgr::Instance().RefWorld();
  return refFloor_.FloorID == 1 ||
         (IsFreeFloor() && world && world->StartFactory == refFloor_.Factory);
}

double FloorInfo::GetUnlockCost() const {
  const auto* previous = IsFreeCost() ? nullptr : RefFloor::GetRef(refFloor_.FloorID - 1);
  if (!previous) return 0;
  // The previous floor's GrindRate sets the price: with a rate of 1, floor 2 costs 1000 * 2 * (1 *
  // 3 + 1) = 8000.
  return PowerOfTen(refFloor_.FloorID + 1) * kUnlockCostMul *
         (static_cast<float>(previous->GrindRate) * NEW_BALANCE_MUL + 1);
}

bool FloorInfo::CanUnlock() const {
  return !IsMax() && CurrencyMgr::Instance().Gold() >= GetUnlockCost();
}

bool FloorInfo::TryUnlock(bool skipTime, bool isAdUnlock) {
  if (state_ == FloorState::Unlock || !CanUnlock()) return false;
  isAdUnlock_ = isAdUnlock;
  CurrencyMgr::Instance().MinusCoin(GetUnlockCost());

  if (totalUnlockTime_ > 0 && !skipTime) {
    // A locked floor only starts its countdown here: the cost is already taken, yet the result is
    // false, so a caller can't read false as nothing having happened.
    if (state_ == FloorState::Lock) {
      state_ = FloorState::WaitCutDown;
      unlockTime_.Set(Now());
      Send::SendMsg(SendType::RefreshFloorView);
      return false;
    }
    unlockTime_.Set(0);
  }
  UpgradeSuccess();
  if (factoryInfo_.IsCurrntChooseFactory()) Send::SendMsg(SendType::FloorUnlock, refFloor_.FloorID);
  return true;
}

float FloorInfo::GetUnlockTimeProgress() const {
  if (UnlockTime() <= 0) return 0;
  if (totalUnlockTime_ <= 0) return 1;
  // Timestamps are in seconds and the total in minutes: 150 seconds into 10 minutes is 150 / 600 =
  // 0.25.
  return Clamp01(static_cast<float>(Now() - UnlockTime()) / (totalUnlockTime_ * kSecondsPerMinute));
}

double FloorInfo::GetSkipUnlockTimeCost() const {
  const float minutesLeft = totalUnlockTime_ * (1 - GetUnlockTimeProgress());
  // With 7.5 minutes left this is (7 + 1) * 5 = 40 diamonds; even at the very end it costs 5.
  return (std::max(TruncToInt(minutesLeft), 0) + 1.0) * kSkipCostPerMinute;
}

bool FloorInfo::CanSkipUnlockTime() const {
  return CurrencyMgr::Instance().Diamond() >= GetSkipUnlockTimeCost();
}

bool FloorInfo::TrySkipUnlockTime(UnLockType unLockType) {
  if (UnlockTime() <= 0 || state_ == FloorState::Unlock) return false;
  if (unLockType == UnLockType::Diamond) {
    if (!CanSkipUnlockTime()) return false;
    CurrencyMgr::Instance().MinusDiamond(GetSkipUnlockTimeCost());
  }

  if (IsFreeFloor()) {
    // TryUpgrade refuses a floor that isn't unlocked, so the state comes first. At level 0 the
    // upgrade costs nothing, as the level is a factor of the price.
    state_ = FloorState::Unlock;
    if (TryUpgrade() && (unLockType == UnLockType::AD || unLockType == UnLockType::Diamond)) {
      Send::SendMsg(SendType::FloorUnlock, refFloor_.FloorID);
    }
    return true;
  }
  // Rounded up: 161.99998 seconds cut to 161 would leave the countdown short of its end.
  unlockTime_.Set(Now() - CeilToInt(totalUnlockTime_ * kSecondsPerMinute));
  CheckUnlockTime();
  Send::SendMsg(SendType::FloorUpgrade, refFloor_.Factory, refFloor_.FloorID);
  return true;
}

void FloorInfo::Update(float) {
  // The wait runs on timestamps, so this timer only sets how often it is checked. It goes on while
  // the factory is not ticked, and the speed boost does not shorten it.
  if (state_ == FloorState::WaitCutDown && CutDown(1, REFRESH_TIME)) CheckUnlockTime();
}

bool FloorInfo::CutDown(float mul, float targetTime) {
  return TickTimer(curTime_, targetTime, FrameTime::Delta() * mul);
}

void FloorInfo::CheckUnlockTime() {
  if (GetUnlockTimeProgress() < 1) {
    Send::SendMsg(SendType::CheckUnlockTimeChange);
    return;
  }
  // Free floors open by themselves; the others wait for a further TryUnlock.
  if (IsFreeFloor()) {
    TryUnlock();
  } else {
    state_ = FloorState::CompleteCutDown;
  }
  Send::SendMsg(SendType::RefreshFloorView);
}

// --- Levels ---

double FloorInfo::GetUpgradeCost() const {
  const auto skill = GetFloorID() <= kLastFloorOfPriceGroup1 ? CEOSkillType::UpgradePrice1
                                                             : CEOSkillType::UpgradePrice2;
  // At level 3 and a GrindRate of 1, floor 2 costs 100 * 4 * 3 * 3 = 3600 before prestige and
  // CEOs.
  return CurPrestigeProfit() * BaseUpgradeCost(refFloor_.FloorID) * refFloor_.GrindRate * Level() *
         CEOFactor(skill);
}

bool FloorInfo::CanUpgrade() const {
  return !IsMax() && CurrencyMgr::Instance().Gold() >= GetUpgradeCost();
}

bool FloorInfo::TryUpgrade() {
  if (state_ != FloorState::Unlock || !CanUpgrade()) return false;
  CurrencyMgr::Instance().MinusCoin(GetUpgradeCost());
  UpgradeSuccess();
  return true;
}

void FloorInfo::UpgradeSuccess() {
  // No payment is taken here. Level, gain, factory income and total must follow in this order,
  // since each is computed from the one before.
  state_ = FloorState::Unlock;
  level_.Set(Level() + 1);
  RefreshData();
  factoryInfo_.RefreshSecondIncome();
  Send::SendMsg(SendType::TrySetTotalSecondIncome);
  if (factoryInfo_.IsCurrntChooseFactory()) {
    Send::SendMsg(SendType::FloorUpgrade, refFloor_.Factory, refFloor_.FloorID);
  }
  // PrestigeUpgrade sets level 1 without passing here, so it does not announce the floor again.
  if (Level() == 1) AnnounceUnlock();
  if (IsMax() && IsPrestigeMax()) FactoryMgr::Instance().CheckAllComplete();
  OfferRating();
}

void FloorInfo::AnnounceUnlock() {
  FactoryMgr& factories = FactoryMgr::Instance();
  if (!factories.ShowNextWorld() && factories.IsCurrentWorldCompleted()) {
    factories.SetShowNextWorld(true);
  }

  const int floorID = refFloor_.FloorID;
  const int factoryID = refFloor_.Factory;
  const auto report = [](MissionType type, double value, int inFactory) {
    Send::SendMsg(SendType::MissionValueAdd, type, value, inFactory);
  };
  MyEventManager& events = MyEventManager::Instance();

  Send::SendMsg(SendType::UnlockFloorSuccess, floorID, state_);
  if (IsFreeFloor()) {
    report(MissionType::UnlockFactory, factoryID, factoryID);
    events.TrackCustomEvent("FactoryUnlock", {factoryID});
  }
  Send::SendMsg(SendType::ShowNewFloor, this);
  report(MissionType::ReachFloorAny, floorID, 0);
  report(MissionType::ReachFloor, GetFloorID(), factoryID);
  events.TrackCustomEvent("Building", {floorID});
  events.LevelTotalEvent();
}

// Only at the very beginning: until the first station of the first factory is built.
void FloorInfo::OfferRating() const {
  const FloorInfo* firstStation = factoryInfo_.GetFloorInfoFromID(2);
  if (firstStation && firstStation->Level() == 0 && PrestigeLv() == 0) {
    Send::SendMsg(SendType::ShowRate, refFloor_.FloorID, Level());
  }
}

void FloorInfo::PrestigeUpgrade() {
  prestigeLv_.Set(PrestigeLv() + 1);
  // Level 1 rather than 0 keeps the floor open. Prestige and level both change before RefreshData,
  // which computes the gain from them.
  level_.Set(1);
  RefreshData();
  factoryInfo_.RefreshSecondIncome();
  FactoryMgr::Instance().RefreshTotalPerSecondIncome();
  Send::SendMsg(SendType::FloorPrestigeUpgrade);
  MyEventManager::Instance().TrackCustomEvent("PrestigeUp", {refFloor_.FloorID, PrestigeLv()});
}

void FloorInfo::CheatMax() {
  state_ = FloorState::Unlock;
  level_.Set(MAX_FLOOR_LEVEL);
  prestigeLv_.Set(GetFloorID());
  RefreshData();
}

void FloorInfo::Reset() {
  prestigeLv_.Set(0);
  level_.Set(0);
  unlockTime_.Set(0);
  state_ = FloorState::Lock;
  // This comes last, so that the gain is computed from level 0 and comes out as 0.
  RefreshProfit();
}

}  // namespace millrace
