#pragma once

#include <string>

#include "economy/saved.h"
#include "foundation/tables/ref_rows.h"

namespace millrace {

enum class MissionState { Idle, Doing, Complete };

// Where the saved game counts progress of that type: in one factory, or with 0 in all.
std::string MissionCounterKey(MissionType type, int factoryID);

// A scripted mission, and whether it has been handed out or claimed.
class MissionData {
 public:
  explicit MissionData(const RefMission& row);

  millrace::MissionState MissionState() const { return state_.Get(); }
  void SetMissionState(millrace::MissionState state) { state_.Set(state); }
  void Complete() { SetMissionState(MissionState::Complete); }
  void Reset() { SetMissionState(MissionState::Idle); }
  // Its progress is a counter of the whole game, so it may be done before it is handed out.
  std::string CounterKey() const {
    return MissionCounterKey(refMission.MissionType, refMission.FactorId);
  }

  const RefMission& refMission;

 private:
  Saved<millrace::MissionState> state_;
};

}  // namespace millrace
