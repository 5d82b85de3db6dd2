#pragma once

#include <string_view>

#include "economy/missions/mission_data.h"
#include "engine/core/handle.h"

namespace millrace {

// One of the player's mission slots. It holds a scripted mission, a random one, or nothing.
class MissionInfo : public Tracked {
 public:
  static constexpr millrace::MissionType kRandomTypes[] = {
      millrace::MissionType::PlayTime, millrace::MissionType::Earn, millrace::MissionType::Spend};

  // Restores the slot from the saved game.
  explicit MissionInfo(int index);

  int MissionIndex() const { return index_; }
  // Null for a random mission and for an empty slot.
  const MissionData* Data() const { return missionData_; }
  millrace::MissionType MissionType() const;
  double CurValue() const;
  // 0 for an empty slot.
  double TargetValue() const;
  // Diamonds.
  int Reward() const;
  // A language key. {0} is the target; for a row with a FactorId, {0} is that and {1} the target.
  std::string_view GetDesc() const;

  // Reads the saved game again: a scripted mission's counter, or all of a random one.
  void RefreshData();
  void SetData(MissionData& data);
  void SetData(millrace::MissionType type, double target, int reward);
  void AddValue(double value);

  bool CanComplete() const { return TargetValue() > 0 && CurValue() >= TargetValue(); }
  // Pays the reward and refills the slot; nothing unless CanComplete.
  void CompleteMission();
  void Reset();

 private:
  void Empty() { SetData(MissionType::Null, 0, 0); }

  int index_;
  MissionData* missionData_ = nullptr;
  Saved<int> dataID_;
  double counter_ = 0;  // The progress of a scripted mission.

  // Of a random mission.
  Saved<millrace::MissionType> type_;
  Saved<double> curValue_;
  Saved<double> targetValue_;
  Saved<int> reward_;
};

}  // namespace millrace
