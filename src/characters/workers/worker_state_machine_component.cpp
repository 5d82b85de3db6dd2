#include "characters/workers/worker_state_machine_component.h"

#include "characters/states/character_control_component.h"
#include "characters/workers/states/worker_create_normal.h"
#include "characters/workers/states/worker_idle_search_drop_wood.h"
#include "characters/workers/states/worker_in_work_get_wood.h"
#include "characters/workers/states/worker_in_work_submit_wood.h"

namespace millrace {

WorkerStateMachineComponent::WorkerStateMachineComponent(WorkerView& workerView)
    : CharacterStateMachineComponentBase(workerView), workerView_(workerView) {}

void WorkerStateMachineComponent::ClearData() {
  CharacterStateMachineComponentBase::ClearData();
  currentCreateStatus_ = WorkerCreateStatus::None;
}

void WorkerStateMachineComponent::ChangeMainState(WorkerMainStatus newStatus) {
  CharacterStateMachineComponentBase::ChangeMainState(newStatus);
  if (newStatus == WorkerMainStatus::Creating) currentCreateStatus_ = WorkerCreateStatus::None;
  if (newStatus == WorkerMainStatus::Idle) currentIdleStatus_ = WorkerIdleStatus::None;
  if (newStatus == WorkerMainStatus::InWork) currentInWorkStatus_ = WorkerInWorkStatus::None;
}

void WorkerStateMachineComponent::CreateStatus(WorkerCreateStatus newStatus) {
  if (GetMainStatus() != WorkerMainStatus::Creating || newStatus == currentCreateStatus_) return;
  currentCreateStatus_ = newStatus;
  if (newStatus == WorkerCreateStatus::Normal) {
    controlComponent_->EnterStatus(std::make_shared<Worker_Create_Normal>(workerView_));
  }
}

void WorkerStateMachineComponent::ChangeIdleStatus(WorkerIdleStatus newStatus, Logic logic) {
  if (GetMainStatus() != WorkerMainStatus::Idle || newStatus == currentIdleStatus_) return;
  currentIdleStatus_ = newStatus;
  controlComponent_->EnterStatus(std::move(logic));
}

void WorkerStateMachineComponent::ChangeInWorkStatus(WorkerInWorkStatus newStatus, Logic logic) {
  if (GetMainStatus() != WorkerMainStatus::InWork || newStatus == currentInWorkStatus_) return;
  currentInWorkStatus_ = newStatus;
  controlComponent_->EnterStatus(std::move(logic));
}

void WorkerStateMachineComponent::GoSearchDropWood(Search when) {
  ChangeMainState(WorkerMainStatus::Idle);
  ChangeIdleStatus(WorkerIdleStatus::SearchDropWood, std::make_shared<Worker_Idle_SearchDropWood>(
                                                         workerView_, when == Search::AtOnce));
}

void WorkerStateMachineComponent::GoGetWood(DropWoodView& wood, XFilter xFilter) {
  ChangeMainState(WorkerMainStatus::InWork);
  ChangeInWorkStatus(WorkerInWorkStatus::GetWood,
                     std::make_shared<Worker_InWork_GetWood>(workerView_, wood, xFilter));
}

void WorkerStateMachineComponent::GoSubmitWood() {
  ChangeMainState(WorkerMainStatus::InWork);
  ChangeInWorkStatus(WorkerInWorkStatus::SubmitWood,
                     std::make_shared<Worker_InWork_SubmitWood>(workerView_));
}

}  // namespace millrace
