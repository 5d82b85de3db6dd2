#pragma once

#include <memory>
#include <span>

#include "engine/scene/node.h"
#include "foundation/messages/payload.h"
#include "recycle/upgrades/recycle_balance_estimate.h"

namespace millrace {

struct FactoryRecycleConveyorLaneData;
class FactoryRecycleModuleContext;
class FactoryRecycleModuleStorageController;
class FactoryRecycleModuleUpgradeController;
class FactoryRecycleModuleVisualController;
class FactoryRecycleTruckManager;
class QueuePathMember;

// The recycle park of one factory: the yard at the river's end that stores stray logs and sells
// them by truck. It appears with floor 4, and works once the player has tapped its unlock button.
// The world and the windows reach the park only through this class.
class FactoryRecycleModule : public Tracked {
 public:
  static constexpr float PARK_CONVEYOR_BASE_SPEED_MUL = 1.75f;
  static constexpr float PARK_CONVEYOR_REFERENCE_VALUE = 3;
  static constexpr int LEVELS_PER_CONVEYOR_STAGE = 5;
  static constexpr int DOUBLE_CONVEYOR_START_STAGE = 4;
  static constexpr float BALANCE_REFRESH_INTERVAL = 0.5f;

  // The park of the factory that is shown; null when there is none.
  static FactoryRecycleModule* Current();

  FactoryRecycleModule(Node* parentTrans, int factoryID);
  ~FactoryRecycleModule() override;

  // Builds the park on first use and activates it. Safe to repeat.
  void SetData();
  void Update();
  // Saves, releases logs and trucks, and hides the park until the next SetData.
  void ClearData();
  void Dispose();

  int FactoryID() const { return factoryID_; }
  bool IsActive() const { return isActive_; }
  // Active, with floor 4 and the park itself unlocked.
  bool IsModuleUnlocked() const { return isModuleUsable_; }
  FactoryRecycleModuleUpgradeController& UpgradeController() const { return *upgradeController_; }
  const RecycleBalanceEstimate& CurrentBalanceEstimate() const { return currentBalanceEstimate_; }

  // --- Storage ---
  // Lays a copy of the log on the platform; false when there is no room.
  bool TryStoreQueueWood(const QueuePathMember* queueMember);
  bool HasStorage() const;
  bool HasAnyStoredWoodObject() const;
  bool IsStorageFull() const;

  // --- Lanes ---
  int ParkConveyorStage() const;
  std::span<const FactoryRecycleConveyorLaneData> ActiveParkConveyorLaneList() const;
  bool HasParkConveyor() const { return isModuleUsable_ && ParkConveyorLaneCount() > 0; }
  // Changes when the lanes have to be built anew.
  int ParkConveyorPathVersion() const;
  // Two lanes each run at half the pace of one.
  float ParkConveyorSpeedMul() const;

  // --- What is left to buy, and where the camera finds it. A target is empty when there is none.
  bool IsUnlockButtonActive() const { return TryGetUnlockButtonTransform() != nullptr; }
  bool HasUpgradeableObject() const;
  bool HasWindowUpgradeableItem() const;
  bool HasGoldUpgradeableItem() const;
  Handle<Node> ParkRootTransform() const;
  Handle<Node> TryGetUnlockButtonTransform() const;
  Handle<Node> TryGetUpgradeableTarget() const;
  Handle<Node> TryGetGoldUpgradeableTarget() const;
  Handle<Node> TryGetWindowUpgradeTarget() const;

  // --- For developers ---
  void DebugFillStorage(int count);
  void DebugClearStorage();
  void DebugResetWindowUpgrades();
  void LogBalanceSummary() const;

 private:
  bool EnsureInitialized();
  void RefreshModuleState();
  void RefreshCameraAreaState();
  void RefreshStorageFullTip();
  void RefreshBalanceEstimate();
  int ConveyorSpeedLevel() const;
  int ParkConveyorLaneCount() const;

  void OnSaveGame();
  void OnFloorUnlock();
  void OnUnlockButtonClick(const Payload& payload);
  void OnGoldChange();

  int factoryID_;
  const std::unique_ptr<FactoryRecycleModuleContext> context_;
  const std::unique_ptr<FactoryRecycleModuleStorageController> storageController_;
  const std::unique_ptr<FactoryRecycleModuleUpgradeController> upgradeController_;
  const std::unique_ptr<FactoryRecycleModuleVisualController> visualController_;
  const std::unique_ptr<FactoryRecycleTruckManager> truckManager_;
  bool isActive_ = false;
  bool isModuleUsable_ = false;
  float balanceRefreshTimer_ = 0;
  RecycleBalanceEstimate currentBalanceEstimate_;
};

}  // namespace millrace
