#pragma once

#include <functional>
#include <optional>

#include "floors/trucks/sensing_truck.h"
#include "recycle/trucks/factory_recycle_truck_cargo_module.h"
#include "recycle/trucks/factory_recycle_truck_path_module.h"
#include "recycle/trucks/factory_recycle_wall_view.h"
#include "recycle/trucks/truck_earnings.h"
#include "roads/road_network.h"
#include "roads/vehicle_mover.h"

namespace millrace {

BOOST_DEFINE_ENUM_CLASS(FactoryRecycleTruckState, None, Wayfind, QueueWaiting, EnteringWall,
                        WaitTrafficEnter, TrafficMoveToNode, TrafficFollowingRoad, WoodReceiving,
                        Stopped)

// A truck that buys the park's logs. It finds its way to the tail of a wall's queue, moves up to
// the wall, and takes the park's road: from the wall's entry node to its receiving node, and from
// there, catching logs as it goes, to the exit. The speed boost does not hurry it.
class FactoryRecycleTruckView final : public SensingTruck {
 public:
  using State = FactoryRecycleTruckState;
  using Callback = std::function<void(FactoryRecycleTruckView*)>;

  static constexpr float NORMAL_MOVE_SPEED = 14;
  static constexpr float ENTER_WALL_MOVE_SPEED = 12.25f;  // Along the queue.
  static constexpr float TRAFFIC_ENTER_MOVE_SPEED = 10.5f;
  static constexpr float TRAFFIC_MOVE_ACCELERATION = 48;
  static constexpr float TRAFFIC_OBSTACLE_RESUME_DELAY = 0.06f;
  static constexpr float DEFAULT_RADIUS = 1.75f;
  static constexpr float TARGET_REPATH_INTERVAL = 0.25f;
  static constexpr float TARGET_REPATH_DISTANCE = 0.05f;
  static constexpr float TAIL_BLOCK_LOG_INTERVAL = 1;
  static constexpr float STOPPED_DEBUG_LOG_INTERVAL = 1;
  // A wall's entry node has the wall's index as its id.
  static constexpr int WOOD_RECEIVE_NODE_ID_OFFSET = 100;
  static constexpr int TRAFFIC_DESTINATION_NODE_ID = 10001;

  // `onRecycleRequested` runs at the exit. It may clear the truck, but not delete it in this frame.
  FactoryRecycleTruckView(int factoryID, Node* itemGO, Node* truckModelGO, const Node& enterPos,
                          RoadNetwork* roadNetwork, Callback onRecycleRequested,
                          IFactoryRecycleStoredWoodSource& storedWoodSource);

  // Starts a run, toward that point.
  void SetData(const Node* target);
  // Sends it to that wall's queue, unless it stands in one.
  void RegisterToWall(FactoryRecycleWallView* wall);
  void Update();
  // Pays what is owed and gives its objects back to the pool.
  void ClearData() override;

  State GetState() const { return state_; }
  bool IsValid() const { return !isDisposed_ && ItemGO; }
  bool IsWayfindMoving() const { return IsValid() && state_ == State::Wayfind; }
  bool IsEmptyCargo() const { return cargoModule_.IsEmpty(); }
  bool HasEnteredWoodReceiveState() const { return hasEnteredWoodReceiveState_; }
  bool CanRecycleImmediately() const;
  float AvoidanceRadius() const { return pathModule_.AvoidanceRadius(); }
  Handle<FactoryRecycleWallView> AssignedWallView() const { return assignedWallView_; }
  bool CanRegisterToWall() const { return IsValid() && !assignedWallView_; }
  // It has a wall, but may still be sent to another.
  bool CanReassignWallTarget() const;
  bool IsInWallQueue() const { return isInWallQueue_; }
  // Until it has left its wall for the road.
  bool CountsTowardWallIncoming() const { return IsValid() && !hasReleasedWallSlot_; }
  bool CountsTowardSpawnLimit() const { return CountsTowardWallIncoming(); }
  // It has a wall, and has yet to join the queue there.
  bool IsBoundForQueue() const;

 private:
  // Up to the wall.
  void EnterWayfindState(const Node* point);
  void UpdateWayfind();
  void FollowQueueTail(const Node& tail);
  bool HasReachedQueuePoint(const Node& point) const;
  bool TryJoinQueue(std::string_view stageIfFull);
  void UpdateQueueWaiting();
  void UpdateEnteringWall();
  void Stop();
  void UpdateStopped();
  bool TryResumeMoveToQueueTail();
  void WarnOfWait(double& nextTime, float interval, std::string_view what, std::string_view stage,
                  std::string_view detail) const;

  // On the road.
  void EnterTrafficReadyState();
  void UpdateWaitTrafficEnter();
  void UpdateTrafficMoveToNode();
  bool StartTrafficPathMove(RoadNode& from, int destinationID);
  void UpdateTrafficRoad();
  void OnTrafficPathArrived();
  void UpdateWoodReceive();
  int WoodReceiveNodeID() const;

  Handle<RoadNetwork> roadNetwork_;
  Callback onRecycleRequested_;
  IFactoryRecycleStoredWoodSource& storedWoodSource_;
  FactoryRecycleTruckPathModule pathModule_;
  FactoryRecycleTruckCargoModule cargoModule_;
  TruckEarnings earnings_;

  State state_ = State::None;
  Handle<FactoryRecycleWallView> assignedWallView_;
  Vec3 currentTargetPos_ = kZero;
  Quat currentTargetRotation_ = kNoRotation;
  Vec3 lastFramePosition_ = kZero;
  float targetRepathTimer_ = 0;
  double nextTailWarningTime_ = 0;
  double nextStopWarningTime_ = 0;
  Handle<RoadNode> trafficEntryNode_;
  std::optional<VehicleMover> vehicleMover_;
  bool isDisposed_ = false;
  bool isInWallQueue_ = false;
  bool hasReleasedWallSlot_ = false;
  bool hasEnteredWoodReceiveState_ = false;
  // From the receiving node until it first gets nothing, it takes logs from any distance.
  bool isUnlimitedDistanceReceiveActive_ = false;
};

}  // namespace millrace
