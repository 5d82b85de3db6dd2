/*
 * Runs the trucks of one park from spawn to removal. Update first refreshes the walls, because
 * both the limit on trucks finding their way and the batch size depend on how many are unlocked.
 * It then drops surplus empty trucks, updates the rest and moves the batch on by its state.
 * TryCreateTruck picks the wall with the least load and ties the new truck to it. Trucks leave
 * through RecycleTruckView, whether the manager or the truck itself asks for it.
 */
#include "recycle/trucks/factory_recycle_truck_manager.h"

#include "engine/core/delete_later.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "foundation/object_pool.h"
#include "recycle/factory_recycle_module_context.h"
#include "recycle/trucks/factory_recycle_truck_view.h"
#include "recycle/upgrades/factory_recycle_module_upgrade_controller.h"

namespace millrace {
namespace {

using Manager = FactoryRecycleTruckManager;

constexpr std::string_view kRuntimeRootName = "RuntimeTruckRoot";

void UpdateWall(FactoryRecycleWallView& wall, bool isOpen) {
  // Trucks that are no longer valid are cleared out before the wall updates its queue.
  wall.CleanupInvalidTruck();
  wall.SetCanEnterWaitPos(isOpen);
  wall.Update(FrameTime::Delta());
}

bool HasRoom(const FactoryRecycleWallView* wall) {
  return wall && wall->GetMoveTargetPoint() && wall->CanAcceptQueueTruck();
}

}  // namespace

Manager::FactoryRecycleTruckManager(int factoryID, const FactoryRecycleModuleContext& context,
                                    const FactoryRecycleModuleUpgradeController& upgradeController,
                                    IFactoryRecycleStoredWoodSource& storedWoodSource)
    : factoryID_(factoryID),
      context_(context),
      upgradeController_(upgradeController),
      storedWoodSource_(storedWoodSource) {}

FactoryRecycleTruckManager::~FactoryRecycleTruckManager() = default;

void Manager::Update() {
  RefreshWallTargets();
  RecycleOverLimitEmptyTruck();
  UpdateTrucks();
  if (EnsureTruckArea()) UpdateBatch();
}

void Manager::ClearData() {
  while (!truckViewList_.empty()) RecycleTruckView(truckViewList_.back().get());
  unlockedWallTargetList_.clear();
  fallbackQueueWallView_ = nullptr;
  // Makes the next RefreshWallTargets read the walls again, even if the upgrade version has not
  // changed.
  lastUpgradeVersion_ = -1;
  batch_ = Batch::Idle;
}

void Manager::RecycleTruckView(FactoryRecycleTruckView* truck) {
  const auto found =
      std::ranges::find(truckViewList_, truck, &std::unique_ptr<FactoryRecycleTruckView>::get);
  if (found == truckViewList_.end()) return;
  // The truck may be in the middle of its own Update here, so it goes to DeleteLater instead of
  // dying with the erase, and ClearData can still run on it. A second call for the same truck
  // finds nothing in the list and returns.
  DeleteLater(std::move(*found));
  truckViewList_.erase(found);
  truck->ClearData();
}

void Manager::RefreshWallTargets() {
  const int version = upgradeController_.UpgradeVersion();
  // Stores the new version and compares the old one in a single step, so the lists are rebuilt
  // only when the version changes.
  if (std::exchange(lastUpgradeVersion_, version) != version) {
    unlockedWallTargetList_ = upgradeController_.GetUnlockedWallTargetList();
    fallbackQueueWallView_ =
        unlockedWallTargetList_.empty() ? upgradeController_.TryGetFirstWallTarget() : nullptr;
  }
  for (FactoryRecycleWallView* wall : unlockedWallTargetList_) UpdateWall(*wall, true);
  if (fallbackQueueWallView_) UpdateWall(*fallbackQueueWallView_, false);
}

int Manager::SpareWayfindCount() const {
  const auto limit =
      MAX_WAYFIND_TRUCK_COUNT_PER_UNLOCKED_WALL * std::ssize(unlockedWallTargetList_);
  // Two unlocked walls allow 6, so 7 trucks on their way give -1. With no unlocked wall the limit
  // is 0.
  return static_cast<int>(
      limit - std::ranges::count_if(truckViewList_, &FactoryRecycleTruckView::IsWayfindMoving));
}

// The newest go first.
void Manager::RecycleOverLimitEmptyTruck() {
  // The spare count is taken again for each truck, so the loop ends as soon as the surplus is
  // gone.
  for (std::size_t i = truckViewList_.size(); i-- > 0 && SpareWayfindCount() < 0;) {
    if (truckViewList_[i]->CanRecycleImmediately()) RecycleTruckView(truckViewList_[i].get());
  }
}

// Backward, because trucks leave the list on the way.
void Manager::UpdateTrucks() {
  for (std::size_t i = truckViewList_.size(); i-- > 0;) {
    FactoryRecycleTruckView* truck = truckViewList_[i].get();
    if (truck->IsValid()) {
      truck->Update();
    } else {
      RecycleTruckView(truck);
    }
  }
}

bool Manager::EnsureTruckArea() {
  if (truckEnterPos_ && truckRuntimeRoot_) return true;
  truckEnterPos_ = context_.GetModuleChild(TRUCK_ENTER_POS_PATH);
  if (!truckEnterPos_) {
    Log::Warning("FactoryRecycleTruckManager 未找到 Truck 出生点: {}", TRUCK_ENTER_POS_PATH);
    return false;
  }
  const Handle<Node> group = context_.GetModuleChild(TRUCK_GROUP_PATH);
  if (!group) {
    Log::Warning("FactoryRecycleTruckManager 未找到 TruckGroup: {}", TRUCK_GROUP_PATH);
    return false;
  }
  truckRuntimeRoot_ = group->Find(kRuntimeRootName);
  // A root that is already there is used again, so the group does not gather several.
  if (!truckRuntimeRoot_) truckRuntimeRoot_ = Node::Create(std::string(kRuntimeRootName), group);
  return true;
}

// --- Batches ---

void Manager::UpdateBatch() {
  // Cooling is tested before Waiting, so a new cooldown starts to run on the next frame. Idle and
  // Creating come later, so the end of a cooldown, the call and the first truck can fall in one
  // frame.
  if (batch_ == Batch::Cooling) {
    batchCooldownTimer_ -= FrameTime::Delta();
    if (batchCooldownTimer_ <= 0) batch_ = Batch::Idle;
  }
  if (batch_ == Batch::Waiting && truckViewList_.empty()) {
    batch_ = Batch::Cooling;
    batchCooldownTimer_ = BATCH_SPAWN_COOLDOWN;
  }
  if (batch_ == Batch::Idle && storedWoodSource_.IsStorageFull()) {
    batch_ = Batch::Creating;
    currentBatchSpawnCount_ = 0;
  }
  if (batch_ == Batch::Creating) UpdateBatchSpawn();
}

// Without an open wall the batch stays called, and comes with the first one.
void Manager::UpdateBatchSpawn() {
  const int limit =
      BATCH_TRUCK_COUNT_PER_UNLOCKED_WALL * static_cast<int>(unlockedWallTargetList_.size());
  // At most one truck is made in a frame, and the count rises only when one was made. The limit
  // follows the walls: if a second is unlocked during the batch, it goes from 3 to 6.
  if (TryCreateTruck() && ++currentBatchSpawnCount_ >= limit) batch_ = Batch::Waiting;
}

bool Manager::TryCreateTruck() {
  if (SpareWayfindCount() <= 0 || !IsEnterPosClear()) return false;
  FactoryRecycleWallView* wall = GetBestSpawnWallTarget();
  if (!wall) return false;
  ObjectPool& pool = ObjectPool::Instance();
  const Handle<Node> base = pool.Get("Other", "RecycleTruckBase", truckRuntimeRoot_);
  const Handle<Node> model = pool.Get("Other", "RecycleWoodTruck");
  if (!base || !model) return false;

  auto& truck = *truckViewList_.emplace_back(std::make_unique<FactoryRecycleTruckView>(
      factoryID_, base, model, *truckEnterPos_, context_.TrafficRoadNetwork,
      [this](FactoryRecycleTruckView* done) { RecycleTruckView(done); }, storedWoodSource_));
  // SetData empties the bed and sets the first goal. RegisterToWall then binds the truck to its
  // wall, and from there on GetWallLoad can count it.
  truck.SetData(wall->GetMoveTargetPoint());
  truck.RegisterToWall(wall);
  return true;
}

bool Manager::IsEnterPosClear() const {
  // A new truck stands on the enter point, so it holds back the next one until it has driven off
  // far enough.
  return std::ranges::none_of(truckViewList_, [this](const auto& truck) {
    return Length(Flat(truck->Trans->Position() - truckEnterPos_->Position())) <
           SPAWN_BLOCK_DISTANCE;
  });
}

FactoryRecycleWallView* Manager::GetBestSpawnWallTarget() const {
  FactoryRecycleWallView* best = nullptr;
  for (FactoryRecycleWallView* wall : unlockedWallTargetList_) {
    // Only a smaller load replaces the best so far, so of walls with loads 2, 1 and 1 the second
    // is chosen.
    if (HasRoom(wall) && (!best || GetWallLoad(*wall) < GetWallLoad(*best))) best = wall;
  }
  return !best && HasRoom(fallbackQueueWallView_) ? fallbackQueueWallView_ : best;
}

int Manager::GetWallLoad(const FactoryRecycleWallView& wall) const {
  // Trucks in the queue are not bound for it any more, so adding the two numbers counts none
  // twice.
  const auto incoming = std::ranges::count_if(truckViewList_, [&](const auto& truck) {
    return truck->IsBoundForQueue() && truck->AssignedWallView() == &wall;
  });
  return wall.QueueOccupiedTruckCount() + static_cast<int>(incoming);
}

}  // namespace millrace
