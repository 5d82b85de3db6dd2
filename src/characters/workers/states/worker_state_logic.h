#pragma once

#include "characters/states/character_state_logic_base.h"
#include "characters/workers/worker_state_machine_component.h"
#include "characters/workers/worker_view.h"

namespace millrace {

// What the states of a worker share. Leaving one stops its walk.
class WorkerStateLogic : public CharacterStateLogicBase {
 public:
  explicit WorkerStateLogic(WorkerView& workerView);

  void OnExit() override;
  std::string GetStateStr() const override { return machine_.GetMainStatusStr(); }

 protected:
  // The walkable point nearest to `point`; nothing when none is near enough to reach it from.
  static std::optional<Vec3> FindStandPoint(Vec3 point);
  // When there is no path, OnPathError runs at once and `retry` after a short wait.
  void WalkTo(Vec3 point, Action onArrive, Action retry);
  virtual void OnPathError() {}

  Vec3 Position() const { return workerView_.Trans->Position(); }

  WorkerView& workerView_;
  WorkerStateMachineComponent& machine_;
  WorkerWoodCarryExComponent& carried_;
  FactoryView& factoryView_;
};

}  // namespace millrace
