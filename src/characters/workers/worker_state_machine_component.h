#pragma once

#include "characters/states/character_state_machine_component_base.h"
#include "characters/workers/worker_status.h"

namespace millrace {

class CharacterStateLogicBase;
class DropWoodView;
class WorkerView;
enum class XFilter;

// A worker's round: look for a log, fetch it, look again, and deliver once there is reason to. Each
// of the transitions below changes the main state and enters the logic of a sub-state, afresh even
// if the worker was in it already.
class WorkerStateMachineComponent
    : public CharacterStateMachineComponentBase<WorkerMainStatus, WorkerCreateStatus> {
 public:
  enum class Search { AtOnce, AfterPause };

  explicit WorkerStateMachineComponent(WorkerView& workerView);

  void ClearData() override;
  // Also resets the sub-state of `newStatus`.
  void ChangeMainState(WorkerMainStatus newStatus) override;
  // Only while Creating.
  void CreateStatus(WorkerCreateStatus newStatus) override;

  void GoSearchDropWood(Search when = Search::AtOnce);
  // The worker must have claimed the log.
  void GoGetWood(DropWoodView& wood, XFilter xFilter);
  void GoSubmitWood();

  WorkerIdleStatus CurrentIdleStatus() const { return currentIdleStatus_; }
  WorkerInWorkStatus CurrentInWorkStatus() const { return currentInWorkStatus_; }

 private:
  using Logic = std::shared_ptr<CharacterStateLogicBase>;

  // Each only in its own main state, and only on a change.
  void ChangeIdleStatus(WorkerIdleStatus newStatus, Logic logic);
  void ChangeInWorkStatus(WorkerInWorkStatus newStatus, Logic logic);

  WorkerView& workerView_;
  WorkerIdleStatus currentIdleStatus_ = WorkerIdleStatus::None;
  WorkerInWorkStatus currentInWorkStatus_ = WorkerInWorkStatus::None;
};

}  // namespace millrace
