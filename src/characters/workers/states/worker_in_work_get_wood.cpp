/*
 * Walks a worker to the log it has claimed and keeps looking for a nearer one on the way.
 * SearchTargetMovePos starts each walk, on entry, after a switch and after a failed walk, and
 * arrival either picks the log up or sends the worker to deliver. The target handle stands for the
 * claim: a switch takes the new claim before it drops the old one, and OnExit releases whichever
 * is held at the end.
 */
#include "characters/workers/states/worker_in_work_get_wood.h"

#include "characters/workers/worker_manager.h"
#include "engine/core/frame_time.h"
#include "world/factory_view.h"
#include "world/logs/drop_wood_view.h"
#include "world/logs/factory_drop_wood_proxy.h"
#include "world/workers/factory_worker_decision_proxy.h"

namespace millrace {
namespace {

using Rules = FactoryWorkerDecisionProxy;

constexpr float kGiveUpSeconds = 0.5f;

}  // namespace

Worker_InWork_GetWood::Worker_InWork_GetWood(WorkerView& workerView, DropWoodView& wood,
                                             XFilter xFilter)
    : WorkerStateLogic(workerView),
      targetDropWoodView_(&wood),
      xFilter_(xFilter),
      targetSwitchContext_(Rules::CreateDropWoodTargetSwitchContext()),
      reSearchTime_(Rules::DROP_WOOD_RE_SEARCH_INTERVAL) {}

void Worker_InWork_GetWood::OnExit() {
  WorkerStateLogic::OnExit();
  workerView_.workerManager.UnregisterWoodTarget(workerView_);
  if (targetDropWoodView_) targetDropWoodView_->TryUnreg();
}

void Worker_InWork_GetWood::OnUpdate() {
  // Both the lock timers and the search interval stand still while the worker does, as in the
  // pause before giving up.
  if (!workerView_.IsMoving()) return;
  Rules::UpdateDropWoodTargetSwitchContext(targetSwitchContext_);
  reSearchTime_ -= FrameTime::Delta();
  if (reSearchTime_ >= 0) return;
  reSearchTime_ = Rules::DROP_WOOD_RE_SEARCH_INTERVAL;
  AutoReSearchTarget();
}

void Worker_InWork_GetWood::SearchTargetMovePos() {
  if (!targetDropWoodView_) return machine_.GoSearchDropWood();
  const std::optional<Vec3> standPoint = FindStandPoint(targetDropWoodView_->Position());
  if (!standPoint) return GiveUpSoon();
  // The second callback looks for a stand point afresh, so a log that has gone or can't be
  // approached by then ends the attempt through the branches above.
  WalkTo(
      *standPoint, [this] { OnArriveDropWood(); }, [this] { SearchTargetMovePos(); });
}

void Worker_InWork_GetWood::GiveUpSoon() {
  workerView_.StopMove();
  // Without this pause the search could offer the same log again at once, and the two states would
  // keep entering each other. Leaving the state kills the tween, so the callback can't act on a
  // later state.
  LoadTween(Sequence::Create(this).AppendInterval(kGiveUpSeconds).OnComplete([this] {
    machine_.GoSearchDropWood();
  }));
}

void Worker_InWork_GetWood::AutoReSearchTarget() {
  DropWoodView* current = targetDropWoodView_;
  if (!current) return machine_.GoSearchDropWood();

  const auto nearest = factoryView_.factoryDropWoodProxy->TryReSearchNearestDropWoodView(
      Position(), current, xFilter_);
  if (!nearest || nearest->item == current) return;
  // The order matters: TryReg runs only once the switch is allowed, so no claim is left on a log
  // that the worker won't walk to.
  if (!Rules::CanSwitchDropWoodTarget(Position(), *current, nearest->distance,
                                      targetSwitchContext_) ||
      !nearest->item->TryReg()) {
    return;
  }
  current->TryUnreg();
  targetDropWoodView_ = nearest->item;
  workerView_.workerManager.RegisterWoodTarget(workerView_, *nearest->item);
  Rules::ResetSwitchedDropWoodTargetContext(targetSwitchContext_);
  SearchTargetMovePos();
}

void Worker_InWork_GetWood::OnArriveDropWood() {
  if (DropWoodView* wood = targetDropWoodView_) {
    // When the load can't take the log, it stays in the world and OnExit releases the claim.
    // Otherwise clearing it empties the handle, and OnExit has nothing to release.
    if (!carried_.AddWood(wood->woodGainInfo)) return machine_.GoSubmitWood();
    wood->ClearData();
  }
  machine_.GoSearchDropWood();
}

}  // namespace millrace
