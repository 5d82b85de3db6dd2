#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace millrace {

class FactoryRecycleTruckView;

// The places at which trucks wait before one wall, and who waits there. The head of the queue
// stands on the wait point, and newcomers join at the tail, the last child of the queue's group.
class FactoryRecycleWallTruckQueueData {
 public:
  using Truck = FactoryRecycleTruckView;

  // The group and the wait point may be null.
  FactoryRecycleWallTruckQueueData(int wallIndex, Node* wallRoot, const Node* enterPosGroup,
                                   Node* waitPos);

  int WallIndex() const { return wallIndex_; }
  Handle<Node> WallRoot() const { return wallRoot_; }
  // While it is false the queue begins one point further back.
  bool CanEnterWaitPos() const { return canEnterWaitPos_; }
  void SetCanEnterWaitPos(bool can) { canEnterWaitPos_ = can; }

  int QueueCapacity() const;
  int QueueTruckCount() const { return static_cast<int>(queueTruckList_.size()); }
  int QueueOccupiedTruckCount() const { return QueueTruckCount() + (currentTruck_ ? 1 : 0); }

  // Empty when there are no points.
  Handle<Node> GetTailQueuePoint() const;
  // These two fall back on the wall itself.
  Handle<Node> GetWaitPoint() const { return waitPos_ ? waitPos_ : wallRoot_; }
  Handle<Node> GetMoveTargetPoint() const;
  // Where that truck belongs; the tail for one that is not in the queue.
  Handle<Node> GetQueueTargetPoint(const Truck* truck) const;

  // With null, whether there is room for one more.
  bool CanAcceptQueueTruck(const Truck* truck = nullptr) const;
  // True also for one that is in the queue already.
  bool EnqueueTruck(Truck* truck);
  std::string GetEnqueueBlockReason(const Truck* truck) const;
  // Takes the head of the queue inside the wall, if that is free and may be entered.
  bool TryEnter(Truck* truck);
  void RemoveTruck(const Truck* truck);
  void CleanupInvalidTruck();

 private:
  int GetQueuePointOffset() const;
  // -1 for one that is not in the queue.
  int IndexOf(const Truck* truck) const;

  int wallIndex_;
  Handle<Node> wallRoot_;
  Handle<Node> waitPos_;
  std::vector<Handle<Node>> queuePointList_;
  std::vector<Handle<Truck>> queueTruckList_;  // Head first.
  Handle<Truck> currentTruck_;                 // Inside the wall.
  bool canEnterWaitPos_ = true;
};

}  // namespace millrace
