#include "characters/workers/states/worker_state_logic.h"

#include "world/logs/factory_drop_wood_proxy.h"

namespace millrace {
namespace {

constexpr float kStandPointRadius = 10;
constexpr float kRetrySeconds = 0.5f;

}  // namespace

WorkerStateLogic::WorkerStateLogic(WorkerView& workerView)
    : CharacterStateLogicBase(workerView),
      workerView_(workerView),
      machine_(workerView.GetWorkerStateMachineComponent()),
      carried_(workerView.workerWoodCarryExComponent),
      factoryView_(workerView.factoryView) {}

void WorkerStateLogic::OnExit() {
  CharacterStateLogicBase::OnExit();
  workerView_.StopMove();
}

std::optional<Vec3> WorkerStateLogic::FindStandPoint(Vec3 point) {
  return FactoryDropWoodProxy::TryGetNearestPointOnNavmesh(point, kStandPointRadius);
}

void WorkerStateLogic::WalkTo(Vec3 point, Action onArrive, Action retry) {
  workerView_.SetTargetPosition(point, MoveType::Wayfind, std::move(onArrive), [this, retry] {
    OnPathError();
    CallAfter(kRetrySeconds, this, retry);
  });
}

}  // namespace millrace
