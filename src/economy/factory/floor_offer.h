#pragma once

#include "economy/factory/floor_info.h"

namespace millrace {

// Whether the player's gold buys the floor, or its next level. One that waits for its countdown, or
// has come through it, does not count.
inline bool CanBuyNow(const FloorInfo& floor) {
  if (floor.State() == FloorState::Unlock) return floor.CanUpgrade();
  return floor.State() == FloorState::Lock && floor.CanUnlock();
}

}  // namespace millrace
