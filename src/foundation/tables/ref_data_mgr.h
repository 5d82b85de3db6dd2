#pragma once

#include "engine/core/task.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// Loads the reference tables. A table that is missing is logged and stays empty.
class RefDataMgr : public Singleton<RefDataMgr> {
 public:
  // One table a frame, so that the loading screen keeps moving.
  Task Init();
  // All of them before it returns.
  void LoadAll();
};

}  // namespace millrace
