#include "economy/missions/mission_info.h"

#include "economy/currency_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "foundation/send.h"

namespace millrace {

MissionInfo::MissionInfo(int index)
    : index_(index),
      dataID_(fmt::format("MissionDataID_{}", index)),
      type_(fmt::format("MissionType_{}", index)),
      curValue_(fmt::format("MissionCur_{}", index)),
      targetValue_(fmt::format("MissionTarget_{}", index)),
      reward_(fmt::format("MissionReward_{}", index)) {
  dataID_.Load();
  missionData_ = MissionMgr::Instance().GetMissionData(dataID_.Get());
  if (missionData_) {
    ReadCounter();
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
      return "Play for {0}m";
    case MissionType::Earn:
      return "Earn {0} cash";
    case MissionType::Spend:
      return "Spend {0} cash";
    default:
      return {};
  }
}

void MissionInfo::SetData(MissionData& data) {
  missionData_ = &data;
  dataID_.Set(data.refMission.MissionId);
  ReadCounter();
}

void MissionInfo::SetData(millrace::MissionType type, double target, int reward) {
  missionData_ = nullptr;
  dataID_.Set(0);
  type_.Set(type);
  targetValue_.Set(target);
  reward_.Set(reward);
  curValue_.Set(0);
}

void MissionInfo::AddValue(double value) {
  if (missionData_) {
    ReadCounter();
  } else {
    curValue_.Set(curValue_.Get() + value);
  }
}

void MissionInfo::CompleteMission() {
  if (!CanComplete()) return;
  const int reward = Reward();
  if (missionData_) missionData_->SetMissionState(MissionState::Complete);
  Empty();
  CurrencyMgr::Instance().AddDiamond(reward);
  MissionMgr::Instance().MissionComplete(*this);
  Send::SendMsg(SendType::MissionComplete, index_);
}

void MissionInfo::Reset() {
  if (missionData_) SaveAmount(missionData_->CounterKey(), 0);
  Empty();
}

}  // namespace millrace
