/*
 * Delivers the carried logs in two phases, walking and throwing, which hasArrived_ separates.
 * TrySubmitWood picks a station, or else files a request for a river point that OnUpdate polls
 * until it is done; if that yields no point, the house is used. Each route ends in MoveTo, and a
 * failed walk starts the choice over. Once there, a timer throws one log after another until a
 * throw reports the end. The count announced to a station falls as logs land, and the rest is
 * withdrawn on exit.
 */
#include "characters/workers/states/worker_in_work_submit_wood.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "floors/build_view_base.h"
#include "foundation/object_pool.h"
#include "world/factory_view.h"
#include "world/house/factory_house_proxy.h"
#include "world/river/factory_river_submit_proxy.h"
#include "world/workers/factory_worker_decision_proxy.h"

namespace millrace {
namespace {

constexpr int kGroup = BuildViewBase::kWorkerGroup;
constexpr float kFlySpeed = 5;
// Searching at once after a failed delivery would choose the same one again, without end.
constexpr auto kAfterFailure = WorkerStateMachineComponent::Search::AfterPause;

}  // namespace

void Worker_InWork_SubmitWood::OnExit() {
  WorkerStateLogic::OnExit();
  factoryView_.factoryRiverSubmitProxy->CancelRequest(riverSubmitPointRequest_.get());
  ClearPreRegWoodCount();
}

void Worker_InWork_SubmitWood::OnUpdate() {
  if (hasArrived_) {
    UpdateSubmitWood();
  } else if (riverSubmitPointRequest_) {
    UpdateWaitRiverSubmitPoint();
  }
}

void Worker_InWork_SubmitWood::TrySubmitWood() {
  submitBuildTarget_ = factoryView_.factoryWorkerDecisionProxy->SearchSubmitPoint(Position());
  if (!submitBuildTarget_) {
    riverSubmitPointRequest_ =
        factoryView_.factoryRiverSubmitProxy->RequestNearestSubmitPoint(Position());
    return;
  }
  // This overwrites the count instead of adding to it, so an earlier announcement has to be
  // withdrawn before a new choice; OnPathError does that for a failed walk.
  preRegWoodCount_ = carried_.WoodCount();
  submitBuildTarget_->PreRegWorkerCapacityWoodCount(preRegWoodCount_);
  MoveNear(submitBuildTarget_->GetNearestSubmitPos(Position())->Position());
}

void Worker_InWork_SubmitWood::UpdateWaitRiverSubmitPoint() {
  if (!riverSubmitPointRequest_->IsDone()) return;
  // Taken out of the member before any branch, or OnUpdate would go on handling the same finished
  // request during the walk.
  const auto request = std::exchange(riverSubmitPointRequest_, nullptr);
  if (request->IsCancelled()) return machine_.GoSearchDropWood(kAfterFailure);
  if (!request->HasPoint()) return MoveToHouseSubmitPoint();
  MoveTo(request->SubmitPoint().movePos, request->SubmitPoint().throwTargetPos);
}

void Worker_InWork_SubmitWood::MoveToHouseSubmitPoint() {
  const Node* point = factoryView_.factoryHouseProxy->GetNearestSubmitPos(Position());
  if (point) return MoveNear(point->Position());
  Log::Error("The house has no point at which a worker could throw its logs");
  machine_.GoSearchDropWood(kAfterFailure);
}

void Worker_InWork_SubmitWood::MoveNear(Vec3 submitPoint) {
  const std::optional<Vec3> standPoint = FindStandPoint(submitPoint);
  if (!standPoint) return machine_.GoSearchDropWood(kAfterFailure);
  MoveTo(*standPoint, submitPoint);
}

void Worker_InWork_SubmitWood::MoveTo(Vec3 standPoint, Vec3 throwTarget) {
  throwTargetPos_ = throwTarget;
  WalkTo(
      standPoint, [this] { OnSubmitWood(); }, [this] { TrySubmitWood(); });
}

void Worker_InWork_SubmitWood::OnSubmitWood() {
  hasArrived_ = true;
  const Node* station = submitBuildTarget_ ? submitBuildTarget_->aniLookPos : nullptr;
  // A station may name a spot to look at that differs from the point where the logs are thrown;
  // without one the worker faces the throw target.
  const Vec3 facing = Flat((station ? station->Position() : throwTargetPos_) - Position());
  workerView_.SetRotate(ToEuler(LookRotation(facing)));
}

void Worker_InWork_SubmitWood::UpdateSubmitWood() {
  // The first throw comes 0.2 seconds after arrival. Two logs for a station with room leave at
  // about 0.2 and 0.4, and the step at 0.6 finds none left and ends the delivery.
  submitTime_ -= FrameTime::Delta();
  if (submitTime_ > 0) return;
  submitTime_ = kThrowInterval;
  const bool goesOn = submitBuildTarget_ ? ThrowToStation(*submitBuildTarget_) : ThrowToRiver();
  if (!goesOn) machine_.GoSearchDropWood();
}

bool Worker_InWork_SubmitWood::ThrowToRiver() {
  return carried_.SubmitWood(throwTargetPos_) && carried_.WoodCount() > 0;
}

bool Worker_InWork_SubmitWood::ThrowToStation(BuildViewBase& station) {
  if (carried_.WoodCount() == 0) return false;
  // The slot is secured before the log is taken, so a station without room leaves it with the
  // worker. The count check above is what allows the result of RemoveSingleWood to be dereferenced
  // unchecked.
  const std::optional<TransData> slot = station.TryPreAddWood(kGroup);
  if (!slot) return false;
  const TransData from = *carried_.RemoveSingleWood();

  // The log lands even when this state is over by then.
  Action land = Guard(&station, [&station, state = Handle(this)] {
    // If the state has been left, its exit has already withdrawn the logs still in flight, and the
    // empty handle keeps them from being withdrawn twice.
    if (station.TryAddWood(1, kGroup) && state) state->ConsumePreRegWoodCount(1);
  });
  ObjectPool& pool = ObjectPool::Instance();
  const Handle<Node> wood = pool.Get("Other/Wood", "wood_0", pool.TempFlyPool(), false);
  if (!wood) {
    // Without a node to show, the log is delivered at once, so the station's count doesn't depend
    // on the flight.
    land();
    return true;
  }
  wood->SetPose(from.position, Euler(from.rotation));
  auto flight = std::make_unique<GeneralView_FlyAniVer>(wood, true);
  flight->FlyToTarget(slot->rawTransform, kFlySpeed, true, Euler(slot->rotation));
  flight->SetArrivedCallback(std::move(land));
  // The worker's manager owns the flight, so it goes on after this state has ended.
  workerView_.flyViewLiteManager.AddFlyAni(std::move(flight));
  return true;
}

void Worker_InWork_SubmitWood::ConsumePreRegWoodCount(int count) {
  // The limit keeps the count from going below zero. Of 3 announced logs, one landing leaves 2;
  // leaving the state then withdraws those 2, and a further call withdraws nothing.
  count = std::min(count, preRegWoodCount_);
  preRegWoodCount_ -= count;
  if (count > 0 && submitBuildTarget_) submitBuildTarget_->UnPreRegWorkerCapacityWoodCount(count);
}

}  // namespace millrace
