#pragma once

#include "economy/achievements/achievement_data.h"
#include "ui/framework/base_window_wrapper.h"
#include "ui/goals/achievement_view.h"
#include "ui/widgets/long_list.h"

namespace millrace {

// The achievements of the current factory, as they stood when the window opened.
class AchievementWindow : public BaseWindowWrapper<AchievementWindow> {
 public:
  // Celebrates a claim, until the player taps OK.
  void ShowComplete(float profit);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void OnOKClick();

  Handle<PointerTarget> btnClose_;
  Handle<Node> bgTrans_;
  LongList<AchievementView, AchievementData> dataList_;
  Handle<Node> completePanel_;
  Handle<Text> txtTip_;
  Handle<PointerTarget> btnOK_;
};

}  // namespace millrace
