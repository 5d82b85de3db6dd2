#pragma once

#include "ui/framework/base_window_wrapper.h"
#include "ui/goals/mission_view.h"
#include "ui/widgets/row_list.h"

namespace millrace {

// The player's three missions. While a collected one slides out, the list stands still and the
// window stays open.
class MissionWindow : public BaseWindowWrapper<MissionWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override { Refresh(); }
  void InitMsg() override;
  void Refresh();
  void OnMissionComplete(const Payload& payload);
  void OnCloseClick();

  Handle<PointerTarget> btnClose_;
  RowList<MissionView> viewList_;
  bool inAnim_ = false;
};

}  // namespace millrace
