/*
 * Drives a truck through one trip by a state machine that the arrival callbacks push on. SetData
 * sends it to P2, where Update tries each frame to claim proxy_.curTruckView, the one loading
 * place that trucks share. The holder waits at WaitPos and takes logs through TryReceiveQueueWood
 * until gridStorage3D_ has no place for one, then gives up the claim and drives to the exit, where
 * it is handed back to the proxy. An accepted log is shown by two pooled copies, one that flies
 * and one that waits hidden in the bed.
 */
#include "recycle/intake/special_recycle_truck_view.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "foundation/object_pool.h"
#include "foundation/tool_mgr.h"
#include "recycle/intake/factory_special_recycle_truck_proxy.h"
#include "recycle/wood_kinds.h"

namespace millrace {
namespace {

// In kWoodCellSize cells, rounded down, this is 10 by 4 by 26; the last 0.01 of the length is left
// over.
constexpr Vec3 kBedSize{1.1f, 0.8f, 2.61f};
constexpr float kKeepSpeed = -1;
constexpr float kFlySpeed = 5;
constexpr float kDepartureDelay = 0.5f;

}  // namespace

SpecialRecycleTruckView::SpecialRecycleTruckView(Node* itemGO, Node* truckModelGO,
                                                 RoadNetwork& roadNetwork,
                                                 FactorySpecialRecycleTruckProxy& proxy)
    : SensingTruck(itemGO, truckModelGO),
      proxy_(proxy),
      roadNetwork_(&roadNetwork),
      mover_(roadNetwork.GetNodeByPresetTarget(PresetTarget_Recycle::TruckStart)),
      storageParent_(truckModelGO->Require(CARGO_ROOT_PATH)),
      gridStorage3D_(kWoodCellSize, kBedSize) {
  SetTrafficCollisionEnabled(true);
  mover_.SetCarObstacleDetector(Detector());
  if (const Handle<RoadNode> start = mover_.CurrentNode()) {
    Trans->SetPose(start->GetNode().Position(), LookRotation(start->GetNode().Forward()));
  }
}

void SpecialRecycleTruckView::SetData() {
  state_ = RoadTruckState::MoveToCapacity;
  MoveToTarget(PresetTarget_Recycle::P2, 0, [this] { state_ = RoadTruckState::InP2; });
}

void SpecialRecycleTruckView::Update() {
  mover_.Update(FrameTime::Delta() * FactoryMgr::Instance().GetBoostSpeedMul());
  // Tested after the mover's step, so that a ClearData during that step keeps the rest from
  // touching the cleared truck.
  if (state_ == RoadTruckState::None) return;
  FollowMover(mover_);
  if (state_ == RoadTruckState::InP2) TryClaimLoadingPlace();
  flyViewLiteManager_.Update();
}

void SpecialRecycleTruckView::ClearData() {
  state_ = RoadTruckState::None;
  StopTasksOf(this);
  flyViewLiteManager_.ClearData();
  // Logs still hidden while their copy is in flight are in this list too, so they also return to
  // the pool.
  for (Node* log : std::exchange(storedWoodGOList_, {})) ObjectPool::Instance().Recycle(log);
  if (ItemGO) ItemGO->Destroy();
}

// --- Driving ---

void SpecialRecycleTruckView::MoveToTarget(PresetTarget_Recycle target, float startSpeed,
                                           Action onArrived) {
  DriveTo(mover_, *roadNetwork_, roadNetwork_->GetNodeByPresetTarget(target), startSpeed,
          std::move(onArrived));
}

void SpecialRecycleTruckView::TryClaimLoadingPlace() {
  if (proxy_.curTruckView) return mover_.SetTargetSpeed(0);
  proxy_.curTruckView = this;
  state_ = RoadTruckState::MoveToWait;
  MoveToTarget(PresetTarget_Recycle::WaitPos, kKeepSpeed,
               [this] { state_ = RoadTruckState::WaitProduct; });
}

void SpecialRecycleTruckView::MoveToExit() {
  // Set before the delay, so that no further log is taken and the exit is not begun twice. The
  // claim is held until the truck sets off, which keeps the next one at P2.
  state_ = RoadTruckState::MoveToExit;
  const auto depart = [this] {
    proxy_.curTruckView = nullptr;
    MoveToTarget(PresetTarget_Recycle::ExitPos, kKeepSpeed, [this] { ArriveExit(); });
  };
  ToolMgr::DelayCallBack(this, depart, kDepartureDelay);
}

void SpecialRecycleTruckView::ArriveExit() { proxy_.RecycleRoadTruckView(this); }

// --- Loading ---

std::optional<Vec3> SpecialRecycleTruckView::TryPreAddWood(const WoodKind& kind) {
  return gridStorage3D_.TryAllocate(kind.size);
}

// Only a missing place sends the truck away; the other refusals leave both the log and the truck
// as they are.
bool SpecialRecycleTruckView::TryReceiveQueueWood(const QueuePathMember* member) {
  if (!member || state_ != RoadTruckState::WaitProduct) return false;
  const WoodKind* kind = FindWoodKind(member->tempKey);
  if (!kind) {
    Log::Error("未找到{}的尺寸", member->tempKey);
    return false;
  }
  const std::optional<Vec3> place = TryPreAddWood(*kind);
  if (!place) {
    MoveToExit();
    return false;
  }
  // The flight copies its pose and scale from the log on the belt, so it must be set up before
  // that log is removed.
  FlyIntoBed(*member, *place);
  proxy_.TryRemoveWood(member);
  return true;
}

// The log in the bed stays hidden until a second one has flown to it.
void SpecialRecycleTruckView::FlyIntoBed(const QueuePathMember& member, Vec3 place) {
  ObjectPool& pool = ObjectPool::Instance();
  const Node& onBelt = *member.Trans;

  const Handle<Node> holder = Node::Create("p0", storageParent_);
  holder->SetLocalPosition(place);
  const Handle<Node> inBed = pool.Get(kWoodPoolPath, member.tempKey, holder);
  inBed->SetLocalScale(onBelt.WorldScale());
  inBed->SetActive(false);
  storedWoodGOList_.push_back(inBed);

  const Handle<Node> flying = pool.Get(kWoodPoolPath, member.tempKey, pool.TempFlyPool());
  flying->SetPose(onBelt.Position(), onBelt.Rotation());
  flying->SetLocalScale(onBelt.WorldScale());
  auto flight = std::make_unique<GeneralView_FlyAniVer>(flying, true);
  flight->FlyToTarget(holder, kFlySpeed, true, holder->Rotation());
  flight->SetArrivedCallback(Guard(inBed, [inBed] { inBed->SetActive(true); }));
  flyViewLiteManager_.AddFlyAni(std::move(flight));
}

}  // namespace millrace
