#pragma once

#include <map>
#include <optional>
#include <vector>

#include "foundation/view/trans_data.h"

namespace millrace {

// The spots of a factory's scene above which the unlock panel hovers, one for each station.
class FactoryUnlockProxy {
 public:
  // Reads the children of "FloorUnlockPos", each named "<anything>_<local floor>". One with a
  // missing or repeated number is logged and left out.
  explicit FactoryUnlockProxy(const Node& factoryRoot);

  std::optional<TransData> GetUnlockPosByFloorID(int floorID) const;
  // Counted from 1 in the scene's order.
  std::optional<TransData> GetUnlockPosByBuildID(int buildCount) const;

 private:
  std::map<int, Handle<Node>> unlockPosDic_;
  std::vector<Handle<Node>> unlockPosList_;
};

}  // namespace millrace
