#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "recycle/upgrades/factory_recycle_upgrade_type.h"

namespace millrace {

class FactoryRecycleModuleContext;

// The outcome of a purchase in the park's window.
struct WindowUpgradeResult {
  Handle<Node> stageChangedTarget;  // The model that has just appeared, if any has.
};

// The two tracks of the park's window: their levels and prices, the models that show them, and the
// entry in the world that opens the window. For any other track it answers 0 and sells nothing.
class FactoryRecycleModuleWindowUpgradeController {
 public:
  using Type = FactoryRecycleUpgradeType;

  static constexpr std::string_view CONVEYOR_SPEED_UPGRADE_LEVEL_SAVE_KEY_PREFIX =
      "FACTORY_RECYCLE_MODULE_CONVEYOR_SPEED_UPGRADE_LEVEL";
  static constexpr std::string_view WOOD_PROFIT_UPGRADE_LEVEL_SAVE_KEY_PREFIX =
      "FACTORY_RECYCLE_MODULE_WOOD_PROFIT_UPGRADE_LEVEL";
  static constexpr std::string_view WINDOW_UPGRADE_ROOT_PATH = "btn_Upgrade";
  static constexpr std::string_view WOOD_PROFIT_PARK_MODEL_GROUP_PATH = "BG/parkBG/ModelGroup";
  static constexpr std::string_view WOOD_PROFIT_PLATFORM_MODEL_GROUP_PATH =
      "PlatformRoot/woodPlatform/ModelGroup";
  static constexpr std::string_view CONVEYOR_SPEED_MODEL_GROUP_PATH =
      "conveyor_park/conveyor_upgrade";
  static constexpr int MIN_UPGRADE_LEVEL = 1;
  static constexpr int MAX_UPGRADE_LEVEL = 25;
  static constexpr int LEVELS_PER_VISUAL_TIER = 5;

  explicit FactoryRecycleModuleWindowUpgradeController(int factoryID);

  // The counts are the lengths of the tracks along which these two are priced.
  void Bind(const FactoryRecycleModuleContext& context, int capacityReferenceCount,
            int truckSlotReferenceCount);
  void RefreshView(bool isModuleUsable);
  // Offers it a tap that has just ended. True when that was on the entry.
  bool UpdateEntryClick() const;
  // The models are shown anew at the next refresh, without their effects.
  void ResetRuntimeState();

  int GetUpgradeLevel(Type type) const;
  int GetMaxUpgradeLevel(Type type) const { return Find(type) ? MAX_UPGRADE_LEVEL : 0; }
  double GetUpgradeCost(Type type) const;
  // The belt's speed factor, or the coins for a log. The level is clamped.
  double GetUpgradeValue(Type type, int level) const;
  // Nothing, and no change, at another level than expected, at the last, or when gold is short.
  std::optional<WindowUpgradeResult> TryUpgrade(Type type, int expectedLevel, bool spendGold);
  void DebugResetLevels();

  bool HasUpgradeableItem() const;
  bool HasGoldUpgradeableItem() const;
  Handle<Node> TryGetEntryTarget() const { return windowUpgradeRoot_; }

 private:
  struct WindowUpgradeRuntimeData {
    WindowUpgradeRuntimeData(std::string saveKey, Type referenceUpgradeType)
        : saveKey(std::move(saveKey)), referenceUpgradeType(referenceUpgradeType) {}

    bool IsMax() const { return currentUpgradeLevel >= MAX_UPGRADE_LEVEL; }

    std::string saveKey;
    Type referenceUpgradeType;
    int referenceUpgradeCount = 0;
    int currentUpgradeLevel = MIN_UPGRADE_LEVEL;
    std::optional<int> lastAppliedUpgradeLevel;
    Handle<Node> modelGroup;       // Its children are the tiers, which come with effects.
    Handle<Node> quietModelGroup;  // A second set, without effects.
  };

  const WindowUpgradeRuntimeData* Find(Type type) const;
  double CostOf(const WindowUpgradeRuntimeData& track) const;
  void SetLevel(WindowUpgradeRuntimeData& track, int level);
  static void ApplyUpgradeLayout(WindowUpgradeRuntimeData& track);
  void RefreshEntryView() const;

  int factoryID_;
  WindowUpgradeRuntimeData conveyorSpeedUpgradeData_;
  WindowUpgradeRuntimeData woodProfitUpgradeData_;
  Handle<Node> windowUpgradeRoot_;
};

}  // namespace millrace
