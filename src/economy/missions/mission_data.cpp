/*
 * Builds the save keys of scripted missions: state goes by mission id, but progress by type and
 * factory, so missions alike in both share one counter.
 */
#include "economy/missions/mission_data.h"

namespace millrace {

namespace {

constexpr char MISSION_STATE[] = "MissionState_";

}  // namespace

std::string MissionCounterKey(MissionType type, int factoryID) {
  return factoryID == 0 ? EnumName(type) : fmt::format("{}_{}", EnumName(type), factoryID);
}

MissionData::MissionData(const RefMission& row)
    : refMission(row), state_(MISSION_STATE + std::to_string(row.MissionId)) {
  state_.Load();
}

}  // namespace millrace
