#pragma once

#include "characters/workers/states/worker_state_logic.h"

namespace millrace {

// A worker that has just left the house goes straight to work.
class Worker_Create_Normal : public WorkerStateLogic {
 public:
  using WorkerStateLogic::WorkerStateLogic;

  void OnEnter() override { machine_.GoSearchDropWood(); }
};

}  // namespace millrace
