#pragma once

#include "characters/workers/drop_wood_target_switch_context.h"
#include "characters/workers/states/worker_state_logic.h"

namespace millrace {

// Walks to a claimed log and picks it up, turning aside if a much nearer one turns up on the way.
// However the state is left, the claim is given back.
class Worker_InWork_GetWood : public WorkerStateLogic {
 public:
  Worker_InWork_GetWood(WorkerView& workerView, DropWoodView& wood, XFilter xFilter);

  void OnEnter() override { SearchTargetMovePos(); }
  void OnExit() override;
  void OnUpdate() override;

 private:
  void SearchTargetMovePos();
  void GiveUpSoon();
  void AutoReSearchTarget();
  void OnArriveDropWood();

  Handle<DropWoodView> targetDropWoodView_;  // Empty once that log has been cleared.
  XFilter xFilter_;
  DropWoodTargetSwitchContext targetSwitchContext_;
  float reSearchTime_;
};

}  // namespace millrace
