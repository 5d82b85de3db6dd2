#pragma once

#include "ui/framework/base_window_wrapper.h"

namespace millrace {

class FloorInfo;

// Presents a floor that has just been unlocked. A station waits for this window to go, and is then
// built before the player's eyes.
class NewFloorWindow : public BaseWindowWrapper<NewFloorWindow> {
 public:
  // Null is logged and changes nothing.
  void SetData(FloorInfo* floorInfo);
  // As a tap on OK does.
  void AutoOKClick();

 private:
  void InitCtrl() override;
  void InitMsg() override;
  void OnOpen() override;
  void OnPreClose() override { ReleaseFloor(); }
  void OnClose() override;

  void ReleaseFloor();

  Handle<PointerTarget> btnOK_;
  Handle<Node> modelParent_1_;  // Its children are the floors' previews, in their order.
  Handle<FloorInfo> floorInfo_;
};

}  // namespace millrace
