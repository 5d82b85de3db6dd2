/*
 * Carries logs along the park's lanes and stores each one that reaches the head. When the park's
 * lane version changes, new lanes replace the old ones, whose logs are stored one by one by a
 * coroutine.
 */
#include "recycle/intake/park_conveyor_lanes.h"

#include "foundation/co_delegator.h"
#include "recycle/factory_recycle_module.h"
#include "recycle/factory_recycle_module_context.h"

namespace millrace {

void ParkConveyorLanes::EnsureParkQueuePath(FactoryRecycleModule& park) {
  if (!park.HasParkConveyor() || park.ParkConveyorPathVersion() == parkConveyorPathVersion_) return;
  for (auto& lane : lanes_) retired_.push_back(std::move(lane.queuePath));
  lanes_.clear();
  for (const auto& lane : park.ActiveParkConveyorLaneList()) {
    lanes_.push_back({QueuePath(lane.path.pathVector3, true), lane.startData});
  }
  parkConveyorPathVersion_ = park.ParkConveyorPathVersion();
  nextParkConveyorLaneIndex_ = 0;
  // A coroutine already running works through the same list, so it picks up the newly retired
  // lanes too.
  if (!retired_.empty() && !storeRetiredParkConveyorCoroutine_.IsRunning()) {
    storeRetiredParkConveyorCoroutine_ = CoDelegator::Coroutine(StoreRetiredLanes(&park));
  }
}

ParkConveyorLaneRuntime* ParkConveyorLanes::NextAvailableLane(float occupancy) {
  for (std::size_t i = 0; i < lanes_.size(); ++i) {
    // Lanes take turns: with two lanes and a next index of 1, lane 1 is tried before lane 0. The
    // index may equal the lane count, which the remainder wraps to 0.
    const std::size_t index = (i + nextParkConveyorLaneIndex_) % lanes_.size();
    if (!lanes_[index].queuePath.CanAddNewMember(occupancy)) continue;
    nextParkConveyorLaneIndex_ = index + 1;
    return &lanes_[index];
  }
  return nullptr;
}

void ParkConveyorLanes::Update(FactoryRecycleModule& park, float dt) {
  for (auto& lane : lanes_) {
    lane.queuePath.Update(dt);
    if (lane.storageRetryTime > 0) {
      lane.storageRetryTime -= dt;
    } else if (const QueuePathMember* head = lane.queuePath.GetFirstMember()) {
      if (park.TryStoreQueueWood(head)) {
        lane.queuePath.Remove(head);
      } else {
        // The log stays at the head, and the platform is not asked again until the delay has run
        // out.
        lane.storageRetryTime = PARK_STORAGE_RETRY_INTERVAL;
      }
    }
  }
}

void ParkConveyorLanes::ClearData() {
  // Stopped first, because the coroutine works on the list cleared below.
  storeRetiredParkConveyorCoroutine_.Stop();
  for (auto& lane : lanes_) lane.queuePath.ClearData();
  for (QueuePath& lane : retired_) lane.ClearData();
  lanes_.clear();
  retired_.clear();
  parkConveyorPathVersion_ = -1;
  nextParkConveyorLaneIndex_ = 0;
}

Task ParkConveyorLanes::StoreRetiredLanes(Handle<FactoryRecycleModule> park) {
  while (true) {
    co_await NextFrame();
    retired_.remove_if([](const QueuePath& lane) { return lane.IsEmpty(); });
    if (retired_.empty() || !park) co_return;
    // Retired lanes are no longer updated, so their logs do not advance to the head; the first in
    // the queue is taken where it is. A refused log is tried again next frame.
    const QueuePathMember* first = retired_.front().GetFirstQueuedMember();
    if (park->TryStoreQueueWood(first)) retired_.front().Remove(first);
  }
}

}  // namespace millrace
