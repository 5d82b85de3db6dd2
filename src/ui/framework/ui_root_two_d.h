#pragma once

#include "foundation/singletons/singleton_mono_behavior.h"
#include "ui/framework/window_info.h"

namespace millrace {

class Camera;

// The root of the screen interface: a canvas for each kind of window, and the cap on the frame
// rate. A canvas that the scene does not author is made with the defaults.
class UIRootTwoD : public SingletonMonoBehavior<UIRootTwoD> {
 public:
  // "NormalPanel", "ModalPanel", "TipsPanel" or "SystemPanel".
  Node& CanvasOf(WindowType type);
  Node& SystemCanvas() { return CanvasOf(WindowType::System); }
  // Moves a window to the canvas of that kind, where it keeps its local pose.
  void SortWindow(Node& window, WindowType type);
  static Camera& UICamera();

  void Describe(Fields& field) override;

  int MaxRate = 60;

 private:
  void Awake() override;
};

}  // namespace millrace
