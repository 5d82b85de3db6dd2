/*
 * Moves mission progress and refills slots. A MissionValueAdd message first updates the saved
 * counters, then each slot of the same type, and last the count of claimable slots. A claimed slot
 * comes back through MissionComplete, which gives it the next idle scripted row or, failing that,
 * a random mission. Init has to run first, since it loads the rows, fills the slots and registers
 * the listener.
 */
#include "economy/missions/mission_mgr.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/date_time.h"
#include "foundation/messages/send.h"
#include "foundation/tool_mgr.h"

namespace millrace {

namespace {

// A random mission comes in one of four sizes. The smallest asks for five minutes of play, or for
// twenty minutes of income, and pays three diamonds.
constexpr int kLargestSize = 4;
constexpr int kExtraPlayMinutes = 4;
constexpr int kIncomeMinutesPerSize = 10;
constexpr int kExtraReward = 2;

// These counters move even when no slot holds the type. UnlockFactory counts messages and ignores
// the value; the floor types keep a maximum per factory, so a 7 after a 9 leaves 9.
void UpdateCounter(MissionType type, double value, int factoryID) {
  if (type == MissionType::UnlockFactory) {
    const std::string key = MissionCounterKey(type, 0);
    SaveAmount(key, LoadAmount(key) + 1);
  } else if (type == MissionType::ReachFloor || type == MissionType::ReachFloorAny) {
    const std::string key = MissionCounterKey(type, factoryID);
    if (value > LoadAmount(key)) SaveAmount(key, value);
  }
}

void ResetCounters() {
  SaveAmount(MissionCounterKey(MissionType::UnlockFactory, 0), 0);
  const RefWorld* world = RefWorld::GetRef(FactoryMgr::kFirstWorldID);
  // The bound is inclusive: an EndFactory of 5 clears ids 0 to 5. Without the world row, just id 0
  // is cleared.
  for (int factoryID = 0; factoryID <= (world ? world->EndFactory : 0); ++factoryID) {
    SaveAmount(MissionCounterKey(MissionType::ReachFloor, factoryID), 0);
    SaveAmount(MissionCounterKey(MissionType::ReachFloorAny, factoryID), 0);
  }
}

}  // namespace

void MissionMgr::Init() {
  // The rows come before the slots, because an empty slot searches them at once and would find no
  // scripted mission in an empty list.
  for (const RefMission& row : RefMission::Rows()) missionDataList_.emplace_back(row);
  InitCurMission();
  Send::RegisterMsg(SendType::MissionValueAdd, this, &MissionMgr::MissionValueAdd);
}

void MissionMgr::Reset() {
  ResetCounters();
  for (MissionData& data : missionDataList_) data.Reset();
  for (MissionInfo& slot : missionList_) slot.Reset();
  // Filling comes last, as it takes just the slots whose type is Null and the rows that are Idle.
  FillEmptySlots();
}

// Each slot is filled before the next is restored, so it sees only those before it.
void MissionMgr::InitCurMission() {
  for (int index = 0; index < kSlotCount; ++index) {
    MissionInfo& slot = missionList_.emplace_back(index);
    // Tests the target and not the type, so a restored mission without a positive target is
    // replaced too.
    if (slot.TargetValue() <= 0) SetMissionInfo(slot);
  }
  RefreshMissionTip();
}

MissionInfo* MissionMgr::GetMissionInfo(int index) {
  const auto found = std::ranges::find(missionList_, index, &MissionInfo::MissionIndex);
  return found == missionList_.end() ? nullptr : &*found;
}

MissionData* MissionMgr::GetMissionData(int missionID) {
  for (MissionData& data : missionDataList_) {
    if (data.refMission.MissionId == missionID) return &data;
  }
  return nullptr;
}

void MissionMgr::MissionValueAdd(const Payload& payload) {
  const auto type = payload.Get<MissionType>(0);
  const auto value = payload.Get<double>(1);
  UpdateCounter(type, value, payload.Get<int>(2));
  // The message must carry type, value and factory id in that order.
  for (MissionInfo& slot : missionList_) {
    if (slot.MissionType() == type) slot.AddValue(value);
  }
  Send::SendMsg(SendType::MissionValueChange);
  RefreshMissionTip();
}

void MissionMgr::MissionComplete(MissionInfo& info) {
  // The claimed slot goes first and so gets the next scripted row ahead of other empty slots.
  SetMissionInfo(info);
  FillEmptySlots();
}

void MissionMgr::FillEmptySlots() {
  for (MissionInfo& slot : missionList_) {
    // A slot can stay empty when no type was free, so each refill tries it again.
    if (slot.MissionType() == MissionType::Null) SetMissionInfo(slot);
  }
  RefreshMissionTip();
}

void MissionMgr::SetMissionInfo(MissionInfo& slot) {
  if (!TrySetScripted(slot)) SetRandom(slot);
}

// Strictly in order: a row whose type is held blocks all after it.
bool MissionMgr::TrySetScripted(MissionInfo& slot) {
  const auto next =
      std::ranges::find(missionDataList_, MissionState::Idle, &MissionData::MissionState);
  if (next == missionDataList_.end() || IsHeldBeside(slot, next->refMission.MissionType)) {
    return false;
  }
  // Leaving Idle is what makes the next search pass over this row.
  next->SetMissionState(MissionState::Doing);
  slot.SetData(*next);
  return true;
}

void MissionMgr::SetRandom(MissionInfo& slot) {
  const double income = FactoryMgr::Instance().FactorysPerSecondIncome();
  std::vector types(std::begin(MissionInfo::kRandomTypes), std::end(MissionInfo::kRandomTypes));
  std::erase_if(types, [&](MissionType type) {
    // Without income, Earn and Spend would get a target of 0, which counts as an empty slot. That
    // leaves PlayTime, and nothing if another slot holds it; the slot then stays as it was.
    return (type != MissionType::PlayTime && income == 0) || IsHeldBeside(slot, type);
  });
  if (types.empty()) return;

  // The index relies on Range leaving out its upper bound.
  const MissionType type = types[ToolMgr::Range(0, static_cast<int>(types.size()))];
  const int size = ToolMgr::RangeWithMax(1, kLargestSize);
  // Size 4 asks for 4 + 4 = 8 minutes of play, or at an income of 2 a second for 2 * 5 * 10 * 60 =
  // 6000, and pays 6 diamonds.
  const double target = type == MissionType::PlayTime
                            ? size + kExtraPlayMinutes
                            : income * (size + 1) * kIncomeMinutesPerSize * kSecondsPerMinute;
  slot.SetData(type, target, size + kExtraReward);
}

bool MissionMgr::IsHeldBeside(const MissionInfo& slot, MissionType type) const {
  return std::ranges::any_of(missionList_, [&](const MissionInfo& other) {
    // Compares addresses, so `slot` must be the list's own element and not a copy. Its old type
    // does not count, and a claimed slot may get the same type again.
    return &other != &slot && other.MissionType() == type;
  });
}

void MissionMgr::RefreshMissionTip() {
  const auto count =
      static_cast<int>(std::ranges::count_if(missionList_, &MissionInfo::CanComplete));
  if (count == completeCount_) return;
  // Stored before sending, so that a listener that asks for CompleteCount gets the new number.
  completeCount_ = count;
  Send::SendMsg(SendType::MissionTip);
}

}  // namespace millrace
