#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"

namespace millrace {

// Things that switch on only after having been wanted for a while, and switch off at once, such as
// a hint that should not flicker. Each is registered under a key.
class NQEasyMethod {
 public:
  // Calls `deactivate`. False, and nothing changes, when the key is taken.
  static bool RegTask(const std::string& key, float delay, Action activate, Action deactivate);
  // Calls its `deactivate`.
  static void UnregTask(const std::string& key);
  // A key that is not registered is logged.
  static void DelaySetActive(const std::string& key, bool isActive, float delay);
  static void UpdateDelayActiveTask(float seconds);
  static void ClearDelayActiveTask() { Tasks().clear(); }

 private:
  struct DelayActiveTask {
    void FireIfDue();

    float delay;
    Action activate;
    Action deactivate;
    float elapsed = 0;
    bool isActive = false;
  };

  static std::map<std::string, DelayActiveTask>& Tasks();
};

}  // namespace millrace
