#pragma once

#include <memory>
#include <vector>

#include "recycle/upgrades/factory_recycle_module_window_upgrade_controller.h"
#include "recycle/upgrades/park_tap.h"
#include "recycle/upgrades/upgrade_runtime_data.h"

namespace millrace {

class FactoryRecycleWallView;

// The four upgrade tracks of a park. It turns taps on the price buttons into a longer platform and
// open walls, for gold or, when that is short, for an ad; and it speaks for the window's tracks.
class FactoryRecycleModuleUpgradeController : public Tracked {
 public:
  using Type = FactoryRecycleUpgradeType;

  static constexpr std::string_view CAPACITY_UPGRADE_LEVEL_SAVE_KEY_PREFIX =
      "FACTORY_RECYCLE_MODULE_UPGRADE_LEVEL";
  static constexpr std::string_view TRUCK_SLOT_UPGRADE_LEVEL_SAVE_KEY_PREFIX =
      "FACTORY_RECYCLE_MODULE_WALL_UPGRADE_LEVEL";
  // From the last button bought to the end of the platform.
  static constexpr float STORAGE_END_OFFSET_Z = 1.25f;
  static constexpr std::string_view CAPACITY_UPGRADE_ROOT_PATH = "PlatformRoot/btn";
  static constexpr std::string_view TRUCK_SLOT_UPGRADE_ROOT_PATH = "wallRoot";
  static constexpr std::string_view WALL_ENTER_POS_GROUP_PATH = "EnterPosGroup";
  static constexpr std::string_view WALL_WAIT_POS_PATH = "WaitPos";
  static constexpr std::string_view WALL_WAIT_POS_FALLBACK_PATH = "road_wait";

  FactoryRecycleModuleUpgradeController(int factoryID, FactoryRecycleModuleContext& context);
  ~FactoryRecycleModuleUpgradeController() override;

  // Each time the park becomes active.
  void Bind();
  void RefreshView(bool isModuleUsable);
  // Each frame while the park is usable. True when a button was bought with gold.
  bool Update();
  void ResetRuntimeState();

  // Rises whenever a level may have changed.
  int UpgradeVersion() const { return upgradeVersion_; }
  std::vector<FactoryRecycleWallView*> GetUnlockedWallTargetList() const;
  // Open or not; null in a park without walls.
  FactoryRecycleWallView* TryGetFirstWallTarget() const;
  // 0..1; 1 for a platform that cannot grow.
  float GetCapacityProgress() const;

  // --- The window's tracks ---
  int GetWindowUpgradeLevel(Type type) const { return window_.GetUpgradeLevel(type); }
  int GetWindowMaxUpgradeLevel(Type type) const { return window_.GetMaxUpgradeLevel(type); }
  double GetWindowUpgradeCost(Type type) const { return window_.GetUpgradeCost(type); }
  double GetWindowUpgradeValue(Type type, int level) const {
    return window_.GetUpgradeValue(type, level);
  }
  std::optional<WindowUpgradeResult> TryUpgradeWindowItem(Type type, int expectedUpgradeLevel,
                                                          bool spendGold);
  void DebugResetWindowUpgrades();

  // --- What is left to buy. A target is empty when there is none. ---
  bool HasWindowUpgradeableItem() const { return window_.HasUpgradeableItem(); }
  bool HasGoldUpgradeableItem() const;
  // The first that the player can pay: the window's entry, the platform's button, a wall.
  Handle<Node> TryGetGoldUpgradeableTarget() const;
  // The next price button, whatever it costs.
  Handle<Node> TryGetUpgradeableTarget() const;
  Handle<Node> TryGetWindowUpgradeTarget() const { return window_.TryGetEntryTarget(); }

 private:
  void CacheCapacityEntries();
  void CacheTruckSlotEntries();
  bool TryHandleUpgradeClick(UpgradeRuntimeData& track);
  void ShowRewardAdUpgrade(UpgradeRuntimeData& track);
  void Advance(UpgradeRuntimeData& track);
  void ApplyCapacityUpgradeLayout();
  void RefreshButtons();

  FactoryRecycleModuleContext& context_;
  UpgradeRuntimeData capacityUpgradeData_;
  UpgradeRuntimeData truckSlotUpgradeData_;
  std::vector<std::unique_ptr<FactoryRecycleWallView>> walls_;  // One for each truck-slot button.
  FactoryRecycleModuleWindowUpgradeController window_;
  ParkTap tap_;
  int upgradeVersion_ = 0;
};

}  // namespace millrace
