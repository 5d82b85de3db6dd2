#pragma once

#include <memory>

#include "economy/factory/floor_info.h"

namespace millrace {

enum class WorldType { World1, World2 };

// Chooses the class of a floor's model by the floor's number.
class FloorFormatProxy {
 public:
  static std::unique_ptr<FloorInfo> GetFloorInfo(FactoryInfo& factoryInfo,
                                                 const RefFloor& refFloor);
  static WorldType GetWorldType(int factoryID) {
    return factoryID % 2 != 0 ? WorldType::World1 : WorldType::World2;
  }
};

}  // namespace millrace
