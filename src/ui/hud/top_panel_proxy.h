#pragma once

#include "ui/framework/bindings.h"
#include "ui/hud/time_panel_proxy.h"
#include "ui/hud/tip_panel_proxy.h"

namespace millrace {

class Text;

// The upper half of the main window: the wheel, the boost multiplier, the way to the next unlock,
// and on the left the CEOs, the tips and the countdowns.
class TopPanelProxy : public Tracked {
 public:
  explicit TopPanelProxy(const Node& window);

  void OnOpen();
  void OnClose();
  void Update() { timePanelProxy_.Update(); }
  // The whole panel.
  void ShowBtn(bool show);

 private:
  void Show() { ShowBtn(true); }
  void Hide() { ShowBtn(false); }
  void RefreshNewFloorTip();
  void RefreshNewTruckTip(bool isClosest);
  void RefreshBoost();
  template <class Window>
  void OpenAfterTutorial();
  void OnBtnCEOClick();
  void OnBtnNewFloorClick();

  Handle<Node> itemGO_;
  Handle<PointerTarget> btnSpin_;
  Handle<PointerTarget> btnCEO_;
  Handle<PointerTarget> btnMultiple_;
  Handle<PointerTarget> btnNewFloor_;
  Handle<PointerTarget> btnNewTruckSign_;
  Handle<Text> txtMultiple_;
  Handle<Text> txtNewFloor_;
  Handle<Text> txtNewTruckSignTitle_;
  Handle<Text> txtNewTruckSignNum_;
  TimePanelProxy timePanelProxy_;
  TipPanelProxy tipPanelProxy_;
  Bindings bindings_;
};

}  // namespace millrace
