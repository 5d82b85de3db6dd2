/*
 * Weighs distances, loads and timers to answer a worker's questions about where to go.
 * SearchSubmitPoint filters the unlocked stations through IsValidSubmitPoint and ranks the rest;
 * TryGetSimpleSubmitDistance builds on it with the house as fallback, and
 * ShouldSubmitBeforeFarGetWood builds on that. The switching rules are separate and work on a
 * context that the caller keeps: it has to be updated each frame for its timers to run out, and
 * reset after a switch.
 */
#include "world/workers/factory_worker_decision_proxy.h"

#include <limits>

#include "characters/workers/worker_view.h"
#include "economy/factory/factory_info.h"
#include "economy/factory/floor_info.h"
#include "engine/core/frame_time.h"
#include "floors/build_view_base.h"
#include "world/factory_view.h"
#include "world/house/factory_house_proxy.h"
#include "world/logs/drop_wood_view.h"

namespace millrace {
namespace {

// By local number, in the order in which they win a tie.
constexpr std::array kWorkerFedFloors{2, 6, 8};

}  // namespace

BuildViewBase* FactoryWorkerDecisionProxy::SearchSubmitPoint(Vec3 pos) const {
  BuildViewBase* best = nullptr;
  std::pair<int, float> bestLoadAndDistance;
  for (const int localFloorID : kWorkerFedFloors) {
    BuildViewBase* station = UnlockedStation(localFloorID);
    if (!station) continue;
    const int cur = station->GetWorkerCapacityCurWoodCount();
    const int preReg = station->PreRegWoodCount();
    if (!IsValidSubmitPoint(*station, pos, cur, preReg, station->GetWorkerCapacityMaxWoodCount())) {
      continue;
    }
    const std::pair loadAndDistance{cur + preReg, GetNearestSubmitDistanceSqr(*station, pos)};
    // Pairs compare by load first and by squared distance only when loads are equal: load 2 at 20
    // units beats load 3 at 5. The strict comparison leaves a full tie with the floor listed
    // first.
    if (!best || loadAndDistance < bestLoadAndDistance) {
      best = station;
      bestLoadAndDistance = loadAndDistance;
    }
  }
  return best;
}

BuildViewBase* FactoryWorkerDecisionProxy::UnlockedStation(int localFloorID) const {
  const FloorInfo* floor = factoryView_.FactoryInfo->GetFloorInfoFromLocalID(localFloorID);
  if (!floor || floor->State() != FloorState::Unlock) return nullptr;
  // The cast gives null for a floor whose view is no station, and the search skips it like a
  // locked one.
  return dynamic_cast<BuildViewBase*>(factoryView_.GetFloorViewWithInfo(floor));
}

bool FactoryWorkerDecisionProxy::IsValidSubmitPoint(const BuildViewBase& station, Vec3 pos, int cur,
                                                    int preReg, int max) {
  // Wood that is merely announced already ends the longer reach, so a far empty station stops
  // drawing workers from beyond 30 once one has registered a log for it.
  const bool starving = cur <= 0 && preReg <= 0;
  const float reach = starving ? WORKER_SUBMIT_EMPTY_MAX_DISTANCE : WORKER_SUBMIT_MAX_DISTANCE;
  if (max <= 0 || GetNearestSubmitDistance(station, pos) > reach) return false;
  // In float: widened first, the product would come out one too high at every multiple of five.
  const int nearlyFull = CeilToInt(WORKER_SUBMIT_IGNORE_RATE * static_cast<float>(max));
  // Two limits apply. With max 10, nearlyFull is 8: cur 7 with preReg 2 passes, cur 7 with preReg
  // 3 fails because all slots are spoken for, and cur 8 fails whatever is announced.
  return cur < nearlyFull && cur + preReg < max;
}

float FactoryWorkerDecisionProxy::GetNearestSubmitDistanceSqr(const BuildViewBase& station,
                                                              Vec3 pos) {
  const Node* point = station.GetNearestSubmitPos(pos);
  // The huge value stays beyond both reaches even after the square root, so a station without a
  // point is turned down by IsValidSubmitPoint.
  return point ? SqrDistance(point->Position(), pos) : std::numeric_limits<float>::max();
}

float FactoryWorkerDecisionProxy::GetNearestSubmitDistance(const BuildViewBase& station, Vec3 pos) {
  return std::sqrt(GetNearestSubmitDistanceSqr(station, pos));
}

std::optional<float> FactoryWorkerDecisionProxy::TryGetSimpleSubmitDistance(Vec3 pos) const {
  if (const BuildViewBase* station = SearchSubmitPoint(pos)) {
    const float distance = GetNearestSubmitDistance(*station, pos);
    if (distance > WORKER_SUBMIT_DISTANCE_CHECK_MAX) return std::nullopt;
    return distance;
  }
  // The house is asked only when no station takes wood, and its distance has no upper limit here.
  const Node* point = factoryView_.factoryHouseProxy->GetNearestSubmitPos(pos);
  if (!point) return std::nullopt;
  return Distance(point->Position(), pos);
}

bool FactoryWorkerDecisionProxy::ShouldSubmitBeforeFarGetWood(const WorkerView& worker,
                                                              float dropWoodDistance) const {
  if (dropWoodDistance <= FAR_DROP_WOOD_DISTANCE ||
      worker.workerWoodCarryExComponent.WoodCount() <= 0)
    return false;
  // With the log 30 away, the worker delivers first only if the hand-in point is nearer than 15.
  // Without any such point it goes for the log.
  const std::optional<float> distance = TryGetSimpleSubmitDistance(worker.Trans->Position());
  return distance && *distance < SUBMIT_DISTANCE_RATIO * dropWoodDistance;
}

DropWoodTargetSwitchContext FactoryWorkerDecisionProxy::CreateDropWoodTargetSwitchContext() {
  // A first target is locked for half a second but carries no cooldown.
  return {DROP_WOOD_TARGET_LOCK_TIME, 0};
}

void FactoryWorkerDecisionProxy::UpdateDropWoodTargetSwitchContext(
    DropWoodTargetSwitchContext& context) {
  context.targetLockTimer = std::max(context.targetLockTimer - FrameTime::Delta(), 0.f);
  context.switchCooldownTimer = std::max(context.switchCooldownTimer - FrameTime::Delta(), 0.f);
}

void FactoryWorkerDecisionProxy::ResetSwitchedDropWoodTargetContext(
    DropWoodTargetSwitchContext& context) {
  // Both timers run down together and both must reach zero, so after a switch the two-second
  // cooldown decides.
  context = {DROP_WOOD_TARGET_LOCK_TIME, DROP_WOOD_SWITCH_COOLDOWN};
}

bool FactoryWorkerDecisionProxy::CanSwitchDropWoodTarget(Vec3 workerPos,
                                                         const DropWoodView& current,
                                                         float nearestDistance,
                                                         DropWoodTargetSwitchContext context) {
  if (context.switchCooldownTimer > 0 || context.targetLockTimer > 0) return false;
  const float remaining = Distance(workerPos, current.Position());
  // With 10 left to walk, another log must be nearer than 3 to be worth turning for. At 3 or less
  // the worker keeps its target.
  return remaining > DROP_WOOD_NO_SWITCH_REMAIN_DISTANCE &&
         nearestDistance < DROP_WOOD_SWITCH_DISTANCE_RATIO * remaining;
}

}  // namespace millrace
