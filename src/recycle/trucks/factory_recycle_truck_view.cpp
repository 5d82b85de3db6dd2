/*
 * Takes one truck from the enter point to the wall's queue, from there onto the road, past the
 * stored wood and on to its removal. Update runs the step of the current state, and the steps
 * change the state themselves. The path agent drives the truck over open ground, direct slides
 * move it in the queue and onto the entry node, and a VehicleMover follows the road. The wall
 * keeps the truck's slot until the entry node is reached. The last arrival asks the owner to
 * recycle the truck, which leads back into ClearData during Update.
 */
#include "recycle/trucks/factory_recycle_truck_view.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "foundation/object_pool.h"
#include "recycle/trucks/truck_steering.h"
#include "recycle/wood_kinds.h"

namespace millrace {
namespace {

using Truck = FactoryRecycleTruckView;

constexpr std::string_view kTailWarning = "Truck尾部等待";
constexpr std::string_view kStopWarning = "Truck停止后未推进";

}  // namespace

// Both nodes must exist, as they are used at once. The truck is put on the enter point here, where
// the manager's spawn check already finds it.
Truck::FactoryRecycleTruckView(int factoryID, Node* itemGO, Node* truckModelGO,
                               const Node& enterPos, RoadNetwork* roadNetwork,
                               Callback onRecycleRequested,
                               IFactoryRecycleStoredWoodSource& storedWoodSource)
    : SensingTruck(itemGO, truckModelGO),
      roadNetwork_(roadNetwork),
      onRecycleRequested_(std::move(onRecycleRequested)),
      storedWoodSource_(storedWoodSource),
      pathModule_(*itemGO),
      cargoModule_(truckModelGO->Find(CARGO_ROOT_PATH)),
      earnings_(factoryID) {
  SetTrafficCollisionEnabled(false);
  Trans->SetPose(enterPos.Position(), enterPos.Rotation());
}

void Truck::SetData(const Node* target) {
  cargoModule_.Reset();
  EnterWayfindState(target);
  // Without this the first test for the queue point would compare against a position from before
  // the spawn.
  lastFramePosition_ = Trans->Position();
}

void Truck::RegisterToWall(FactoryRecycleWallView* wall) {
  // A truck in a queue keeps its wall. Registering again with the same wall changes nothing, so a
  // move under way is not restarted.
  if (!wall || isInWallQueue_ || wall == assignedWallView_ || !wall->GetMoveTargetPoint()) return;
  if (assignedWallView_) assignedWallView_->RemoveTruck(this);
  assignedWallView_ = wall;
  hasReleasedWallSlot_ = false;
  EnterWayfindState(wall->GetMoveTargetPoint());
}

void Truck::Update() {
  switch (state_) {
    case State::Wayfind:
      UpdateWayfind();
      break;
    case State::QueueWaiting:
      UpdateQueueWaiting();
      break;
    case State::EnteringWall:
      UpdateEnteringWall();
      break;
    case State::WaitTrafficEnter:
      UpdateWaitTrafficEnter();
      break;
    case State::TrafficMoveToNode:
      UpdateTrafficMoveToNode();
      break;
    case State::TrafficFollowingRoad:
    case State::WoodReceiving:
      UpdateTrafficRoad();
      break;
    case State::Stopped:
      UpdateStopped();
      break;
    case State::None:
      break;
  }
  // The step may have recycled this truck, and then its cargo and nodes are already given back.
  if (!IsValid()) return;
  if (cargoModule_.NeedsUpdate()) cargoModule_.Update();
  earnings_.Update(Trans->Position());
  // Stored after the step, so the next Wayfind step can compare its position with the one before.
  if (state_ == State::Wayfind) lastFramePosition_ = Trans->Position();
}

void Truck::ClearData() {
  // Marks the truck as disposed before anything else, so a second call does nothing.
  if (std::exchange(isDisposed_, true)) return;
  state_ = State::None;
  if (assignedWallView_) assignedWallView_->RemoveTruck(this);
  earnings_.SettlePendingEarn(Trans ? Trans->Position() : lastFramePosition_);
  pathModule_.StopMove();
  // The logs lie under the model, so they go back to the pool before the model does.
  cargoModule_.ClearData();
  SetTrafficCollisionEnabled(false);
  ObjectPool::Instance().Recycle(Model());
  ObjectPool::Instance().Recycle(ItemGO);
}

bool Truck::CanRecycleImmediately() const {
  return IsValid() && IsEmptyCargo() && state_ != State::WoodReceiving;
}

bool Truck::CanReassignWallTarget() const {
  return IsBoundForQueue() && (state_ == State::Wayfind || state_ == State::Stopped);
}

bool Truck::IsBoundForQueue() const {
  return CountsTowardWallIncoming() && assignedWallView_ && !isInWallQueue_;
}

// --- Up to the wall ---

void Truck::EnterWayfindState(const Node* point) {
  if (!point) return;
  currentTargetPos_ = point->Position();
  currentTargetRotation_ = point->Rotation();
  // A timer at zero lets FollowQueueTail search again on its first call, if the tail has moved or
  // no path was found.
  targetRepathTimer_ = 0;
  state_ = State::Wayfind;
  pathModule_.BeginMove(currentTargetPos_, NORMAL_MOVE_SPEED, DEFAULT_RADIUS);
}

void Truck::UpdateWayfind() {
  if (pathModule_.IsPathPending()) return;
  // Without a queue to join, the truck heads for the fixed point it was given.
  if (const Node* tail = IsBoundForQueue() ? assignedWallView_->GetMoveTargetPoint() : nullptr) {
    FollowQueueTail(*tail);
    if (HasReachedQueuePoint(*tail)) {
      // A truck that the wall refuses stops at the tail, and UpdateStopped tries again from there.
      if (!TryJoinQueue("EnqueueFailedAtTail")) Stop();
      return;
    }
  }
  if (pathModule_.ReachedDestination() ||
      steering::IsWithin(Trans->Position(), currentTargetPos_, steering::QUEUE_REACHED_DISTANCE)) {
    Trans->SetPosition(currentTargetPos_);
    Stop();
  }
}

// A platform that was saved full calls its trucks while the factory still slides onto the screen,
// or before its ground has been scanned. Both need a new search.
void Truck::FollowQueueTail(const Node& tail) {
  currentTargetRotation_ = tail.Rotation();
  targetRepathTimer_ -= FrameTime::Delta();
  // Measured from the point of the last search, so small moves of the tail add up until they pass
  // the limit. While nothing calls for a search the timer runs on below zero, and the next real
  // move is followed without delay.
  const bool hasMoved = Distance(tail.Position(), currentTargetPos_) > TARGET_REPATH_DISTANCE;
  if (targetRepathTimer_ > 0 || (!hasMoved && pathModule_.HasPath())) return;
  currentTargetPos_ = tail.Position();
  targetRepathTimer_ = TARGET_REPATH_INTERVAL;
  pathModule_.UpdateDestination(currentTargetPos_);
}

bool Truck::HasReachedQueuePoint(const Node& point) const {
  return steering::HasReachedQueuePoint(point, Trans->Position(), lastFramePosition_);
}

bool Truck::TryJoinQueue(std::string_view stageIfFull) {
  if (!assignedWallView_->EnqueueTruck(this)) {
    WarnOfWait(nextTailWarningTime_, TAIL_BLOCK_LOG_INTERVAL, kTailWarning, stageIfFull,
               assignedWallView_->GetEnqueueBlockReason(this));
    return false;
  }
  isInWallQueue_ = true;
  state_ = State::QueueWaiting;
  pathModule_.StopMove();
  // Takes the first step in the queue in this same frame. The state is set before it, because the
  // call may already carry the truck on to WaitTrafficEnter.
  UpdateQueueWaiting();
  return true;
}

void Truck::UpdateQueueWaiting() {
  FactoryRecycleWallView* wall = assignedWallView_;
  if (!wall) return;
  const Handle<Node> target = wall->GetQueueTargetPoint(this);
  if (target) {
    currentTargetPos_ = target->Position();
    currentTargetRotation_ = target->Rotation();
    // The truck turns only once it stands on its place.
    if (!steering::SlideTo(*Trans, currentTargetPos_, ENTER_WALL_MOVE_SPEED)) return;
  }
  const bool isFacing = steering::TurnTo(*Trans, currentTargetRotation_);
  const bool isAtWall = target == wall->GetWaitPoint() && wall->CanEnterWaitPos();
  // The wall is asked last, so it passes on only a truck that stands at the wait point, faces the
  // right way and may go in. The manager leaves that permission off for its fallback wall.
  if (isFacing && isAtWall && wall->TryPassTruckToTraffic(this)) EnterTrafficReadyState();
}

// Straight to the wall, past the queue. The park sends no truck this way at present.
void Truck::UpdateEnteringWall() {
  Trans->SetPosition(MoveTowards(Trans->Position(), currentTargetPos_,
                                 ENTER_WALL_MOVE_SPEED * FrameTime::Delta()));
  steering::TurnTo(*Trans, currentTargetRotation_);
  if (Distance(Trans->Position(), currentTargetPos_) > steering::ENTER_WALL_REACHED_DISTANCE)
    return;
  Trans->SetPosition(currentTargetPos_);
  if (assignedWallView_ && assignedWallView_->TryPassTruckToTraffic(this)) EnterTrafficReadyState();
}

void Truck::Stop() {
  state_ = State::Stopped;
  pathModule_.StopMove();
}

void Truck::UpdateStopped() {
  if (TryResumeMoveToQueueTail()) return;
  // Shares its time with the warnings in TryResumeMoveToQueueTail, so if one of those was just
  // logged, this one stays quiet until the interval is over.
  WarnOfWait(nextStopWarningTime_, STOPPED_DEBUG_LOG_INTERVAL, kStopWarning, "StoppedIdle",
             assignedWallView_ ? "CanResume=true" : "assignedWallView=null");
  // One that is stranded on the road stays as it stands.
  if (!hasReleasedWallSlot_) steering::TurnTo(*Trans, currentTargetRotation_);
}

bool Truck::TryResumeMoveToQueueTail() {
  if (!IsBoundForQueue()) return false;
  const Handle<Node> tail = assignedWallView_->GetMoveTargetPoint();
  if (!tail) {
    WarnOfWait(nextStopWarningTime_, STOPPED_DEBUG_LOG_INTERVAL, kStopWarning,
               "ResumeJoinPointNull", "joinPoint=null");
    return false;
  }
  // At the tail already, so only the queue is tried. Driving starts again when the tail is
  // somewhere else.
  if (HasReachedQueuePoint(*tail)) return TryJoinQueue("ResumeEnqueueFailedAtTail");

  const Vec3 at = tail->Position();
  WarnOfWait(nextStopWarningTime_, STOPPED_DEBUG_LOG_INTERVAL, kStopWarning, "ResumeMoveToTail",
             fmt::format("joinPoint=({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z));
  EnterWayfindState(tail);
  return true;
}

void Truck::WarnOfWait(double& nextTime, float interval, std::string_view what,
                       std::string_view stage, std::string_view detail) const {
  // The caller passes the time that belongs to its kind of warning, so waits at the tail and waits
  // after a stop are spaced apart from each other.
  if (!CountsTowardWallIncoming() || isInWallQueue_ || FrameTime::Now() < nextTime) return;
  nextTime = FrameTime::Now() + interval;
  Log::Warning(
      "[FactoryRecycleTruckView] {} stage={} wallIndex={} state={} isInWallQueue={} "
      "hasReleasedWallSlot={} detail={}",
      what, stage, assignedWallView_ ? assignedWallView_->WallIndex() : -1, EnumName(state_),
      isInWallQueue_, hasReleasedWallSlot_, detail);
}

// --- On the road ---

void Truck::EnterTrafficReadyState() {
  state_ = State::WaitTrafficEnter;
  if (!roadNetwork_) return;
  const int wallIndex = assignedWallView_->WallIndex();
  // The wall's index is also the ID of its entry node: wall 2 enters at Node2. If the node is
  // missing, the next update stops the truck.
  trafficEntryNode_ = roadNetwork_->GetNodeByID(wallIndex);
  if (!trafficEntryNode_) {
    Log::Warning("FactoryRecycleTruckView 未找到 wallIndex={0} 对应的入口节点 Node{0}", wallIndex);
  }
}

void Truck::UpdateWaitTrafficEnter() {
  if (!trafficEntryNode_) return Stop();
  // Off since the constructor, and on from here until ClearData.
  SetTrafficCollisionEnabled(true);
  if (IsVehicleAhead()) return;
  state_ = State::TrafficMoveToNode;
  UpdateTrafficMoveToNode();
}

void Truck::UpdateTrafficMoveToNode() {
  if (!trafficEntryNode_) return Stop();
  const Vec3 entry = trafficEntryNode_->GetNode().Position();
  // A vehicle ahead holds the truck where it is for this frame, and the slide goes on when the way
  // is free.
  if (IsVehicleAhead() || !steering::SlideTo(*Trans, entry, TRAFFIC_ENTER_MOVE_SPEED)) return;

  // Only now do the trucks behind it move up.
  if (assignedWallView_) assignedWallView_->RemoveTruck(this);
  isInWallQueue_ = false;
  hasReleasedWallSlot_ = true;
  StartTrafficPathMove(*trafficEntryNode_, WoodReceiveNodeID());
}

bool Truck::StartTrafficPathMove(RoadNode& from, int destinationID) {
  // Stopping first means that each early return below leaves the truck in Stopped. Only a route
  // that really starts sets the state to TrafficFollowingRoad.
  Stop();
  const Handle<RoadNode> to = roadNetwork_->GetNodeByID(destinationID);
  if (!to) {
    Log::Warning("FactoryRecycleTruckView 未找到交通目标节点 Node{0}", destinationID);
    return false;
  }
  auto route = roadNetwork_->FindPath(&from, to);
  if (!route || route->empty()) {
    Log::Warning("FactoryRecycleTruckView 无法从 Node{0} 到达 Node{1}", from.NodeID, destinationID);
    return false;
  }
  VehicleMover& mover = vehicleMover_.emplace(&from);
  mover.SetCarObstacleDetector(Detector());
  mover.SetObstacleResumeDelay(TRAFFIC_OBSTACLE_RESUME_DELAY);
  mover.SetTargetSpeed(TRAFFIC_ENTER_MOVE_SPEED);
  mover.SetAcceleration(TRAFFIC_MOVE_ACCELERATION);
  mover.StartMove(std::move(*route), TRAFFIC_ENTER_MOVE_SPEED, Trans->Forward(), {});
  state_ = State::TrafficFollowingRoad;
  return true;
}

// The arrival is handled here, after the mover's tick, because it replaces the mover.
void Truck::UpdateTrafficRoad() {
  if (vehicleMover_->IsMoving()) {
    vehicleMover_->Update(FrameTime::Delta());
    if (!vehicleMover_->IsMoving()) OnTrafficPathArrived();
  }
  // The arrival may have recycled the truck, so nothing below may touch it then.
  if (!IsValid()) return;
  FollowMover(*vehicleMover_);
  // Loading goes on while the truck drives from the receive node to its destination, not only at a
  // stop.
  if (hasEnteredWoodReceiveState_) UpdateWoodReceive();
}

void Truck::OnTrafficPathArrived() {
  // Held in a local, because StartTrafficPathMove replaces the mover while the node is still in
  // use.
  const Handle<RoadNode> node = vehicleMover_->CurrentNode();
  if (!node) return Stop();
  // The manager's callback takes the truck off its list and runs ClearData before this returns.
  if (node->NodeID == TRAFFIC_DESTINATION_NODE_ID) return CallCopy(onRecycleRequested_, this);
  if (node->NodeID != WoodReceiveNodeID()) {
    state_ = hasEnteredWoodReceiveState_ ? State::WoodReceiving : State::Stopped;
  } else if (StartTrafficPathMove(*node, TRAFFIC_DESTINATION_NODE_ID)) {
    // Set only when the second leg has started, so a truck without a route onward does not load.
    hasEnteredWoodReceiveState_ = isUnlimitedDistanceReceiveActive_ = true;
  }
}

void Truck::UpdateWoodReceive() {
  using Result = FactoryRecycleTruckCargoModule::ReceiveWoodResult;
  const Result result = cargoModule_.TryReceiveWood(storedWoodSource_, Trans->Position(),
                                                    isUnlimitedDistanceReceiveActive_);
  if (result == Result::Success) earnings_.AddOneLog();
  // The first logs may come from any distance. The first Blocked, be it from an empty platform, a
  // full bed or a missing size, ends that for good, and from then on the distance limit holds.
  // WaitInterval does not end it.
  if (result == Result::Blocked) isUnlimitedDistanceReceiveActive_ = false;
}

int Truck::WoodReceiveNodeID() const {
  // Each wall has its own receive node: wall 2 uses the offset plus 2, and a truck without a wall
  // uses the offset itself.
  return WOOD_RECEIVE_NODE_ID_OFFSET + (assignedWallView_ ? assignedWallView_->WallIndex() : 0);
}

}  // namespace millrace
