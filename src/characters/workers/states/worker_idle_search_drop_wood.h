#pragma once

#include "characters/workers/states/worker_state_logic.h"

namespace millrace {

// Decides what a worker does next: claim a log, or deliver what it has. With nothing to do, it
// stands and looks again every second.
class Worker_Idle_SearchDropWood : public WorkerStateLogic {
 public:
  Worker_Idle_SearchDropWood(WorkerView& workerView, bool searchAtOnce)
      : WorkerStateLogic(workerView), searchAtOnce_(searchAtOnce) {}

  void OnEnter() override;
  void OnUpdate() override;

 private:
  static constexpr float kSearchInterval = 1;

  void TrySearchDropWood();

  bool searchAtOnce_;
  float reSearchTime_ = kSearchInterval;
};

}  // namespace millrace
