#pragma once

#include "ui/framework/bindings.h"

namespace millrace {

// The main window's two signposts, to the house and to the recycle park. Once the park is in use
// each shows while its place is off the screen, with a badge if there is something to buy there.
class PartButtonsProxy : public Tracked {
 public:
  explicit PartButtonsProxy(const Node& window);

  void Bind(Bindings& bindings);
  void Refresh();
  void Update();

 private:
  void RefreshPartButtonVisibility();
  void OnBtnPart1Click();
  void OnBtnPart2SignClick();

  Handle<PointerTarget> btnPart1_;
  Handle<PointerTarget> btnPart2_;
  Handle<Node> btnPart1Sign_;
  Handle<Node> btnPart2Sign_;
  bool isRecycleModuleUnlocked_ = false;
  double nextPartButtonVisibilityCheckTime_ = 0;
};

}  // namespace millrace
