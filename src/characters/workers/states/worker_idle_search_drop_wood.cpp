/*
 * Chooses between fetching and delivering, on entry if asked to and then whenever the timer runs
 * out. A full load is delivered without looking for a log, and a partial one when no log is
 * offered or the offered one is too far to be worth it first.
 */
#include "characters/workers/states/worker_idle_search_drop_wood.h"

#include "characters/workers/worker_manager.h"
#include "engine/core/frame_time.h"
#include "world/factory_view.h"
#include "world/logs/drop_wood_view.h"
#include "world/workers/factory_worker_decision_proxy.h"

namespace millrace {

void Worker_Idle_SearchDropWood::OnEnter() {
  if (searchAtOnce_) TrySearchDropWood();
}

void Worker_Idle_SearchDropWood::OnUpdate() {
  reSearchTime_ -= FrameTime::Delta();
  if (reSearchTime_ > 0) return;
  reSearchTime_ = kSearchInterval;
  TrySearchDropWood();
}

void Worker_Idle_SearchDropWood::TrySearchDropWood() {
  if (carried_.IsFull()) return machine_.GoSubmitWood();

  const auto target = workerView_.workerManager.TryGetDropWoodTarget(workerView_);
  if (!target) {
    if (carried_.WoodCount() > 0) machine_.GoSubmitWood();
    return;
  }
  const FactoryWorkerDecisionProxy& rules = *factoryView_.factoryWorkerDecisionProxy;
  if (rules.ShouldSubmitBeforeFarGetWood(workerView_, target->distance)) {
    return machine_.GoSubmitWood();
  }
  // The claim comes before the registration and the change of state. If it is refused, the worker
  // stays in this state and tries again when the timer next runs out.
  if (!target->wood->TryReg()) return;
  workerView_.workerManager.RegisterWoodTarget(workerView_, *target->wood);
  machine_.GoGetWood(*target->wood, target->targetX);
}

}  // namespace millrace
