#pragma once

namespace millrace {

// The seconds for which a worker still has to stay with the log it is walking to.
struct DropWoodTargetSwitchContext {
  float targetLockTimer = 0;
  float switchCooldownTimer = 0;
};

}  // namespace millrace
