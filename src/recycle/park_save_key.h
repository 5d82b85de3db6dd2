#pragma once

#include <string>
#include <string_view>

#include "economy/factory/factory_mgr.h"
#include "engine/core/format.h"

namespace millrace {

// The key of one saved value of a factory's park.
inline std::string ParkSaveKey(std::string_view prefix, int factoryID) {
  return Format("{0}_{1}_{2}", prefix, FactoryMgr::GetWorldID(factoryID), factoryID);
}

}  // namespace millrace
