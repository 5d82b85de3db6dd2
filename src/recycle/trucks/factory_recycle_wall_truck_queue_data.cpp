/*
 * Keeps one ordered list of waiting points and one of trucks, and matches them by index: the truck
 * at index i stands at point i plus an offset. The offset moves the whole queue back by one point
 * while the wait point is closed or a truck is inside. Trucks are appended at the back, and the
 * head leaves through TryEnter, which puts it in the single inside slot until RemoveTruck or a
 * cleanup frees that.
 */
#include "recycle/trucks/factory_recycle_wall_truck_queue_data.h"

#include "engine/core/format.h"
#include "recycle/trucks/factory_recycle_truck_view.h"

namespace millrace {
namespace {

using Queue = FactoryRecycleWallTruckQueueData;

}  // namespace

Queue::FactoryRecycleWallTruckQueueData(int wallIndex, Node* wallRoot, const Node* enterPosGroup,
                                        Node* waitPos)
    : wallIndex_(wallIndex), wallRoot_(wallRoot), waitPos_(waitPos) {
  if (enterPosGroup) queuePointList_ = enterPosGroup->Children();
  // The wait point goes first, so that skipping it is just an offset of 1.
  if (waitPos) queuePointList_.insert(queuePointList_.begin(), waitPos_);
}

int Queue::GetQueuePointOffset() const {
  return waitPos_ && (!canEnterWaitPos_ || currentTruck_) ? 1 : 0;
}

// A wait point and three children make four places, or three while a truck is inside. It can't go
// negative, since the offset is 1 only when the list holds a wait point.
int Queue::QueueCapacity() const {
  return static_cast<int>(queuePointList_.size()) - GetQueuePointOffset();
}

Handle<Node> Queue::GetTailQueuePoint() const {
  return queuePointList_.empty() ? nullptr : queuePointList_.back();
}

Handle<Node> Queue::GetMoveTargetPoint() const {
  const Handle<Node> tail = GetTailQueuePoint();
  return tail ? tail : GetWaitPoint();
}

Handle<Node> Queue::GetQueueTargetPoint(const Truck* truck) const {
  const int index = IndexOf(truck);
  if (index < 0) return GetTailQueuePoint();
  if (QueueCapacity() == 0) return nullptr;
  // Capacity can shrink under a full queue. With four points and four trucks, closing the wait
  // point leaves three places, so the last two trucks both get the tail.
  return queuePointList_[GetQueuePointOffset() + std::min(index, QueueCapacity() - 1)];
}

bool Queue::CanAcceptQueueTruck(const Truck* truck) const {
  return IndexOf(truck) >= 0 || QueueTruckCount() < QueueCapacity();
}

bool Queue::EnqueueTruck(Truck* truck) {
  // Trucks that are gone would otherwise still take up places and refuse the newcomer.
  CleanupInvalidTruck();
  if (!truck || !CanAcceptQueueTruck(truck)) return false;
  if (IndexOf(truck) < 0) queueTruckList_.emplace_back(truck);
  return true;
}

std::string Queue::GetEnqueueBlockReason(const Truck* truck) const {
  if (!truck) return "truckView=null";
  if (IndexOf(truck) >= 0) return "AlreadyQueued";
  if (CanAcceptQueueTruck()) return "Unknown";
  return Format("QueueFull queueCount={0} capacity={1} wallIndex={2}", QueueTruckCount(),
                QueueCapacity(), wallIndex_);
}

bool Queue::TryEnter(Truck* truck) {
  CleanupInvalidTruck();
  // A null truck has index -1 and is turned away here too.
  if (IndexOf(truck) != 0 || currentTruck_ || !canEnterWaitPos_) return false;
  // Must come before the slot is filled, because RemoveTruck also empties the slot if it holds
  // this truck.
  RemoveTruck(truck);
  currentTruck_ = truck;
  return true;
}

void Queue::RemoveTruck(const Truck* truck) {
  if (currentTruck_ == truck) currentTruck_ = nullptr;
  std::erase(queueTruckList_, truck);
}

void Queue::CleanupInvalidTruck() {
  const auto isGone = [](const Truck* truck) { return !truck || !truck->IsValid(); };
  if (isGone(currentTruck_)) currentTruck_ = nullptr;
  std::erase_if(queueTruckList_, isGone);
}

int Queue::IndexOf(const Truck* truck) const {
  const auto found = std::find(queueTruckList_.begin(), queueTruckList_.end(), truck);
  if (!truck || found == queueTruckList_.end()) return -1;
  return static_cast<int>(found - queueTruckList_.begin());
}

}  // namespace millrace
