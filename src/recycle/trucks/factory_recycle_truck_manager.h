#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace millrace {

class FactoryRecycleModuleContext;
class FactoryRecycleModuleUpgradeController;
class FactoryRecycleTruckView;
class FactoryRecycleWallView;
class IFactoryRecycleStoredWoodSource;

// Sends a park's trucks, in batches: a full platform calls three for each open wall, and the next
// batch can be called ten seconds after the last truck has left.
class FactoryRecycleTruckManager {
 public:
  static constexpr float BATCH_SPAWN_COOLDOWN = 10;
  // No truck appears while another is nearer than this to the enter point.
  static constexpr float SPAWN_BLOCK_DISTANCE = 4;
  static constexpr int BATCH_TRUCK_COUNT_PER_UNLOCKED_WALL = 3;
  static constexpr int MAX_WAYFIND_TRUCK_COUNT_PER_UNLOCKED_WALL = 3;
  static constexpr std::string_view TRUCK_GROUP_PATH = "TruckGroup";
  static constexpr std::string_view TRUCK_ENTER_POS_PATH = "TruckGroup/PresetPos/EnterPos";

  FactoryRecycleTruckManager(int factoryID, const FactoryRecycleModuleContext& context,
                             const FactoryRecycleModuleUpgradeController& upgradeController,
                             IFactoryRecycleStoredWoodSource& storedWoodSource);
  ~FactoryRecycleTruckManager();

  // Each frame while the park is usable.
  void Update();
  void ClearData();
  // Also from inside that truck's own update.
  void RecycleTruckView(FactoryRecycleTruckView* truck);

 private:
  enum class Batch { Idle, Creating, Waiting, Cooling };

  void RefreshWallTargets();
  // Negative while more trucks are finding their way than the open walls allow.
  int SpareWayfindCount() const;
  void RecycleOverLimitEmptyTruck();
  void UpdateTrucks();
  bool EnsureTruckArea();
  void UpdateBatch();
  void UpdateBatchSpawn();
  bool TryCreateTruck();
  bool IsEnterPosClear() const;
  // The open wall with room that the fewest trucks are at or bound for, or else the fallback wall;
  // null when none has room.
  FactoryRecycleWallView* GetBestSpawnWallTarget() const;
  int GetWallLoad(const FactoryRecycleWallView& wall) const;

  int factoryID_;
  const FactoryRecycleModuleContext& context_;
  const FactoryRecycleModuleUpgradeController& upgradeController_;
  IFactoryRecycleStoredWoodSource& storedWoodSource_;
  // Oldest first. They are all of one batch.
  std::vector<std::unique_ptr<FactoryRecycleTruckView>> truckViewList_;
  std::vector<FactoryRecycleWallView*> unlockedWallTargetList_;
  // The first wall, while none is open. Trucks may queue there, but not drive up to it.
  FactoryRecycleWallView* fallbackQueueWallView_ = nullptr;
  Handle<Node> truckEnterPos_;
  Handle<Node> truckRuntimeRoot_;
  int lastUpgradeVersion_ = -1;
  Batch batch_ = Batch::Idle;
  int currentBatchSpawnCount_ = 0;
  float batchCooldownTimer_ = 0;
};

}  // namespace millrace
