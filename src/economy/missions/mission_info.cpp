/*
 * Runs one mission slot, which holds either a scripted mission or a random one. missionData_
 * decides which: when set, type, target and reward come from its table row and progress from a
 * shared counter; when null, all four are the slot's own saved values. SetData fills the slot,
 * AddValue moves it on, and CompleteMission or Reset empties it.
 */
#include "economy/missions/mission_info.h"

#include <algorithm>
#include "economy/currency_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "engine/text/text_key.h"
#include "foundation/messages/send.h"

namespace millrace {

namespace {

constexpr char MISSION_DATA_ID_KEY[] = "MissionDataID_";
constexpr char MISSION_TYPE_KEY[] = "MissionType_";
constexpr char MISSION_CUR_KEY[] = "MissionCur_";
constexpr char MISSION_TARGET_KEY[] = "MissionTarget_";
constexpr char MISSION_REWARD_KEY[] = "MissionReward_";

bool IsRandomType(MissionType type) {
  return std::ranges::count(MissionInfo::kRandomTypes, type) > 0;
}

}  // namespace

MissionInfo::MissionInfo(int index)
    : index_(index),
      dataID_(MISSION_DATA_ID_KEY + std::to_string(index)),
      type_(MISSION_TYPE_KEY + std::to_string(index)),
      curValue_(MISSION_CUR_KEY + std::to_string(index)),
      targetValue_(MISSION_TARGET_KEY + std::to_string(index)),
      reward_(MISSION_REWARD_KEY + std::to_string(index)) {
  // The order counts: the id finds the scripted mission, and RefreshData picks what to load by
  // whether there is one.
  dataID_.Load();
  missionData_ = MissionMgr::Instance().GetMissionData(dataID_.Get());
  RefreshData();
  // Nothing would ever count toward it, and it would hold the slot for good.
  if (!missionData_ && TargetValue() > 0 && !IsRandomType(MissionType())) Empty();
}

void MissionInfo::RefreshData() {
  if (missionData_) {
    // This is a copy, and goes stale when the counter moves until the next refresh.
    counter_ = LoadAmount(missionData_->CounterKey());
    return;
  }
  type_.Load();
  curValue_.Load();
  targetValue_.Load();
  reward_.LoadUpTo();
}

MissionType MissionInfo::MissionType() const {
  return missionData_ ? missionData_->refMission.MissionType : type_.Get();
}

double MissionInfo::CurValue() const { return missionData_ ? counter_ : curValue_.Get(); }

double MissionInfo::TargetValue() const {
  return missionData_ ? missionData_->refMission.Condition : targetValue_.Get();
}

int MissionInfo::Reward() const {
  return missionData_ ? missionData_->refMission.RewardValue : reward_.Get();
}

std::string_view MissionInfo::GetDesc() const {
  if (missionData_) return missionData_->refMission.Desc;
  switch (type_.Get()) {
    case MissionType::PlayTime:
      return TextKey("Play for {0}m");
    case MissionType::Earn:
      return TextKey("Earn {0} cash");
    case MissionType::Spend:
      return TextKey("Spend {0} cash");
    default:
      return {};
  }
}

void MissionInfo::SetData(MissionData& data) {
  missionData_ = &data;
  dataID_.Set(data.refMission.MissionId);
  // Progress starts at what the counter already holds, not at 0.
  RefreshData();
}

void MissionInfo::SetData(millrace::MissionType type, double target, int reward) {
  missionData_ = nullptr;
  // Replaces any scripted id, which the constructor would otherwise look up at the next start.
  dataID_.Set(0);
  type_.Set(type);
  targetValue_.Set(target);
  reward_.Set(reward);
  curValue_.Set(0);
}

void MissionInfo::AddValue(double value) {
  if (missionData_) {
    // `value` is ignored here, so the saved counter must already include it before the call.
    RefreshData();
  } else {
    curValue_.Set(curValue_.Get() + value);
  }
}

void MissionInfo::CompleteMission() {
  if (!CanComplete()) return;
  // Read while the slot still holds its mission, since Reward() depends on missionData_.
  const int reward = Reward();
  if (missionData_) missionData_->Complete();
  Empty();
  CurrencyMgr::Instance().AddDiamond(reward);
  // The slot is already empty at this point, so the manager can't read the finished mission from
  // it.
  MissionMgr::Instance().MissionComplete(*this);
  Send::SendMsg(SendType::MissionComplete, index_);
}

void MissionInfo::Reset() {
  // This zeroes progress for every mission that shares the counter, and leaves the mission's own
  // state alone.
  if (missionData_) SaveAmount(missionData_->CounterKey(), 0);
  Empty();
}

}  // namespace millrace
