/*
 * Moves logs from the river onto conveyors and sends trucks to empty the net's own belt. Each
 * Update first brings the park lanes up to date, then runs the trucks, feeds at most one log,
 * advances lanes and belt, and offers the belt's head to the truck at the loading place. Logs on
 * the lanes end on the park's platform, while those on the belt wait for a truck. A log leaves the
 * river only once a conveyor has taken its copy.
 */
#include "recycle/intake/factory_special_recycle_truck_proxy.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/delete_later.h"
#include "engine/core/frame_time.h"
#include "foundation/nq_tools.h"
#include "foundation/object_pool.h"
#include "recycle/factory_recycle_module.h"
#include "recycle/intake/special_recycle_truck_view.h"
#include "roads/spline_path.h"
#include "world/factory_view.h"
#include "world/river/factory_drop_in_river_proxy.h"

namespace millrace {
namespace {

using Proxy = FactorySpecialRecycleTruckProxy;

constexpr float kTruckInterval = 2;

}  // namespace

Proxy::FactorySpecialRecycleTruckProxy(Node* itemGO, FactoryView& factoryView)
    : ViewBase(itemGO),
      factoryView_(factoryView),
      roadNetwork_(ItemGO->Require<RoadNetwork>("RoadGroup_Recycle")),
      queuePath_(SplinePath(ItemGO->Require<SplineCurve>("conveyor_2")).pathVector3, false),
      startConveyorTransData_(ItemGO->Require("ConveyorStart")) {
  if (roadNetwork_) roadNetwork_->InitNetwork();
}

// Defined here because destroying the truck list needs the full SpecialRecycleTruckView type,
// which the header only declares.
FactorySpecialRecycleTruckProxy::~FactorySpecialRecycleTruckProxy() = default;

void Proxy::SetData() { parkLanes_.EnsureParkQueuePath(Park()); }

void Proxy::Update() {
  const float dt = FrameTime::Delta() * FactoryMgr::Instance().GetBoostSpeedMul();
  parkLanes_.EnsureParkQueuePath(Park());
  UpdateTrucks();
  UpdateFeed(dt);
  // The lanes run on the boosted time multiplied once more by the park's own pace, so their
  // storage retry delay shrinks with it as well.
  parkLanes_.Update(Park(), dt * GetParkConveyorSpeedMul());
  queuePath_.Update(dt);
  // TryTakeWood only looks, and may give null. The log stays on the belt until TryRemoveWood is
  // called for it.
  if (curTruckView) curTruckView->TryReceiveQueueWood(TryTakeWood());
}

void Proxy::ClearData() {
  for (const auto& truck : roadTruckViewList_) truck->ClearData();
  roadTruckViewList_.clear();
  queuePath_.ClearData();
  parkLanes_.ClearData();
}

FactoryRecycleModule& Proxy::Park() const { return *factoryView_.factoryRecycleModule; }
FactoryDropInRiverProxy& Proxy::River() const { return *factoryView_.factoryDropInRiverProxy; }

// --- Trucks ---

void Proxy::UpdateTrucks() {
  if (TickTimer(truckCreateGap_, kTruckInterval)) {
    // With three trucks already out, this turn passes without a new one.
    if (std::ssize(roadTruckViewList_) < GetMaxTruckCount()) CreateTruck();
  }
  // Backward, because one that reaches the exit leaves the list.
  for (std::size_t i = roadTruckViewList_.size(); i-- > 0;) roadTruckViewList_[i]->Update();
}

void Proxy::CreateTruck() {
  if (!roadNetwork_) return;
  ObjectPool& pool = ObjectPool::Instance();
  const Handle<Node> base = pool.Get("Other", "RoadTruckBase", ItemGO);
  const Handle<Node> model = pool.Get("Other", "RecycleWoodTruck");
  if (!base || !model) return;
  roadTruckViewList_.push_back(
      std::make_unique<SpecialRecycleTruckView>(base, model, *roadNetwork_, *this));
  roadTruckViewList_.back()->SetData();
}

void Proxy::RecycleRoadTruckView(SpecialRecycleTruckView* truck) {
  const auto found =
      std::ranges::find(roadTruckViewList_, truck, &std::unique_ptr<SpecialRecycleTruckView>::get);
  if (found == roadTruckViewList_.end()) return;
  truck->ClearData();
  // The truck may still be inside its own Update, so it is handed over for later deletion. Erasing
  // then removes only an emptied pointer.
  DeleteLater(std::move(*found));
  roadTruckViewList_.erase(found);
}

// --- Feeding the conveyors ---

float Proxy::GetWoodInterval() const {
  // At best 20 logs per boosted second with lanes, against 4 without; one log per Update is the
  // ceiling in either case.
  return parkLanes_.IsAcceptingWood() ? PARK_GET_WOOD_INTERVAL : DEFAULT_GET_WOOD_INTERVAL;
}

float Proxy::GetParkConveyorSpeedMul() const {
  return Park().IsActive() ? Park().ParkConveyorSpeedMul() : 1;
}

void Proxy::UpdateFeed(float dt) {
  getGapTime_ += dt;
  const float interval = GetWoodInterval();
  // After a failure the timer is held at the interval, so the next frame tries again but no
  // backlog builds up. With an interval of 0.05 and steps of 0.02, the third step reaches 0.06 and
  // feeds; success drops the extra 0.01.
  if (getGapTime_ >= interval) getGapTime_ = AddWoodToConveyor() ? 0 : interval;
}

bool Proxy::AddWoodToConveyor() {
  // A new order each time keeps one kind from always being served first.
  NQTools::Shuffle(targetWoodKeyList_);
  for (const WoodKind& kind : targetWoodKeyList_) {
    RigidWoodMonoView* floating = River().GetRigidWoodMonoView(kind.key);
    if (!floating || !TryFeed(kind)) continue;
    // Only after TryFeed has succeeded, so a log that finds no place keeps floating.
    River().ClearWood(floating);
    return true;
  }
  return false;
}

// A park log takes a free lane if there is one. If all are blocked it waits while the platform has
// room, and AddWoodToConveyor goes on to the next kind; once the platform is full it uses the
// net's belt like the rest.
bool Proxy::TryFeed(const WoodKind& kind) {
  if (kind.goesToPark && parkLanes_.IsAcceptingWood()) {
    if (auto* lane = parkLanes_.NextAvailableLane(kind.occupancy)) {
      return TryAddWoodToQueue(kind, lane->queuePath, lane->startData);
    }
    // It is worth waiting for a lane as long as the platform has room.
    if (!Park().IsStorageFull()) return false;
  }
  return TryAddWoodToQueue(kind, queuePath_, startConveyorTransData_);
}

bool Proxy::TryAddWoodToQueue(const WoodKind& kind, QueuePath& queue, const TransData& start) {
  // Checked before the pool is asked, so no node is taken out for a queue without room.
  if (!queue.CanAddNewMember(kind.occupancy)) return false;
  ObjectPool& pool = ObjectPool::Instance();
  const Handle<Node> log = pool.Get(kWoodPoolPath, kind.key, pool.TempGOInConveyorPool());
  if (!log) return false;
  log->SetPose(start.position, Euler(start.rotation));
  log->SetLocalScale(kOne);
  return queue.TryAdd(
      std::make_unique<QueuePathMember>(log, kind.occupancy, std::string(kind.key)));
}

}  // namespace millrace
