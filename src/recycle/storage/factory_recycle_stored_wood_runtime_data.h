#pragma once

#include <string>

#include "engine/scene/node.h"
#include "recycle/storage/park_wood_storage_planner.h"

namespace millrace {

// One log on the park's platform.
struct FactoryRecycleStoredWoodRuntimeData {
  std::string woodKey;
  Handle<Node> saveGO;
  ParkWoodStoragePlanner::AllocationHandle allocationHandle;
};

}  // namespace millrace
