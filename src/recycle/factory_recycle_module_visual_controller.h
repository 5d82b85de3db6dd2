#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace millrace {

class Button;
class FactoryRecycleModuleContext;

// Whether a park is unlocked, and so what is seen of it: nothing before floor 4, then its unlock
// panel, and after a tap on that the park itself.
class FactoryRecycleModuleVisualController : public Tracked {
 public:
  static constexpr std::string_view MODULE_UNLOCK_SAVE_KEY_PREFIX = "FACTORY_RECYCLE_MODULE_UNLOCK";
  static constexpr int RECYCLE_MODULE_FLOOR_LOCAL_ID = 4;
  static constexpr std::string_view FACTORY_UI_PATH = "FactoryUI";
  static constexpr std::string_view UNLOCK_BUTTON_PATH = "FactoryUI/UnlockUI/buildUI/btnUnlock";

  enum class ModuleVisualState { None, Hidden, FactoryUIOnly, MainModelOnly };

  struct RefreshResult {
    bool becameMainModelVisible = false;
    bool visualStateChanged = false;
  };

  explicit FactoryRecycleModuleVisualController(int factoryID) : factoryID_(factoryID) {}

  void Bind(const FactoryRecycleModuleContext& context);
  RefreshResult Refresh();
  // Makes the next Refresh count as a change.
  void ResetRuntimeState() { currentVisualState_ = ModuleVisualState::None; }
  // It costs nothing.
  void OnClickUnlockParkRoot();

  bool IsModuleUsable() const { return isFloorUnlocked_ && isParkRootUnlocked_; }
  bool IsVisualActive() const;
  bool IsUnlockButtonActive() const;
  Handle<Node> UnlockButtonTransform() const;

 private:
  ModuleVisualState GetTargetVisualState() const;

  int factoryID_;
  bool isParkRootUnlocked_ = false;
  bool isFloorUnlocked_ = false;
  ModuleVisualState currentVisualState_ = ModuleVisualState::None;
  Handle<Node> mainModelRoot_;
  Handle<Node> factoryUIRoot_;
  Handle<Button> unlockButton_;
};

}  // namespace millrace
