#pragma once

#include <deque>

#include "economy/missions/mission_info.h"
#include "foundation/messages/payload.h"
#include "foundation/singletons/listening_singleton.h"

namespace millrace {

// Keeps the player's three mission slots filled, each with another type: with the next scripted
// mission where that is possible, and else with a random one.
class MissionMgr : public ListeningSingleton<MissionMgr> {
 public:
  static constexpr int kSlotCount = 3;

  void Init();
  void Reset();

  std::deque<MissionInfo>& CurMissionList() { return missionList_; }
  // Null when there is none.
  MissionInfo* GetMissionInfo(int index);
  MissionData* GetMissionData(int missionID);
  // How many slots can be claimed.
  int CompleteCount() const { return completeCount_; }

  // Refills the slot that was just claimed, and then any other that is empty.
  void MissionComplete(MissionInfo& info);

 private:
  void MissionValueAdd(const Payload& payload);
  void InitCurMission();
  void FillEmptySlots();
  void SetMissionInfo(MissionInfo& slot);
  bool TrySetScripted(MissionInfo& slot);
  void SetRandom(MissionInfo& slot);
  bool IsHeldBeside(const MissionInfo& slot, MissionType type) const;
  void RefreshMissionTip();

  std::deque<MissionInfo> missionList_;
  std::deque<MissionData> missionDataList_;
  int completeCount_ = 0;
};

}  // namespace millrace
