/*
 * Finds the unlock spots of a scene by floor number or by position in the scene's order. Both
 * lookups answer with nothing when there is no such spot.
 */
#include "world/ground/factory_unlock_proxy.h"

#include "engine/core/log.h"
#include "world/scene_lookup.h"

namespace millrace {

FactoryUnlockProxy::FactoryUnlockProxy(const Node& factoryRoot) {
  for (Node* spot : RequireChildrenOf(factoryRoot, "FloorUnlockPos")) {
    const std::optional<int> floor = NumberInName(*spot);
    // A number already taken makes emplace fail, so the first spot keeps it. The rejected one
    // enters neither container and does not shift the build count.
    if (floor && unlockPosDic_.emplace(*floor, spot).second) {
      unlockPosList_.push_back(spot);
    } else {
      Log::Error("The unlock spot '{}' needs a floor number of its own", spot->Path());
    }
  }
}

std::optional<TransData> FactoryUnlockProxy::GetUnlockPosByFloorID(int floorID) const {
  const auto found = unlockPosDic_.find(floorID);
  if (found == unlockPosDic_.end()) return std::nullopt;
  return TransData(found->second);
}

std::optional<TransData> FactoryUnlockProxy::GetUnlockPosByBuildID(int buildCount) const {
  // With 3 spots, 1 gives the first and 3 the last, while 0 and 4 give nothing.
  if (buildCount < 1 || buildCount > std::ssize(unlockPosList_)) return std::nullopt;
  return TransData(unlockPosList_[buildCount - 1]);
}

}  // namespace millrace
