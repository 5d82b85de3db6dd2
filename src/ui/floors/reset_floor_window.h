#pragma once

#include "ui/framework/base_window_wrapper.h"

namespace millrace {

class FloorInfo;

// Offers a floor's prestige for an ad: back to level 1, at four times the gain.
class ResetFloorWindow : public BaseWindowWrapper<ResetFloorWindow> {
 public:
  void SetData(FloorInfo* info);

 private:
  void InitMsg() override;
  void Refresh();
  void OnResetClick();

  Handle<FloorInfo> floorInfo_;
};

}  // namespace millrace
