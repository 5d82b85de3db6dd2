#include "economy/missions/mission_data.h"

namespace millrace {

std::string MissionCounterKey(MissionType type, int factoryID) {
  return factoryID == 0 ? EnumName(type) : fmt::format("{}_{}", EnumName(type), factoryID);
}

MissionData::MissionData(const RefMission& row)
    : refMission(row), state_(fmt::format("MissionState_{}", row.MissionId)) {
  state_.Load();
}

}  // namespace millrace
