#pragma once

#include <functional>
#include <optional>

#include "ui/framework/bindings.h"

namespace millrace {

// The main window's two signposts, to the house and to the recycle park. Once the park is in use
// each shows while its place is off the screen, with a badge if there is something to buy there.
class PartButtonsProxy : public Tracked {
 public:
  struct Park {
    Handle<Node> target;  // What can be upgraded there, or else the park's root.
    bool hasGoldUpgradeableItem = false;
  };
  // Gives nothing unless the current factory's park is usable.
  using ParkSource = std::function<std::optional<Park>()>;

  explicit PartButtonsProxy(const Node& window, ParkSource findPark = {});

  void Bind(Bindings& bindings);
  void Refresh();
  void Update();

 private:
  std::optional<Park> FindPark() const { return findPark_ ? findPark_() : std::nullopt; }
  void RefreshPartButtonVisibility(const std::optional<Park>& park);
  void OnBtnPart1Click();
  void OnBtnPart2SignClick();

  ParkSource findPark_;
  Handle<PointerTarget> btnPart1_;
  Handle<PointerTarget> btnPart2_;
  Handle<Node> btnPart1Sign_;
  Handle<Node> btnPart2Sign_;
  bool isRecycleModuleUnlocked_ = false;
  double nextPartButtonVisibilityCheckTime_ = 0;
};

}  // namespace millrace
