#pragma once

#include <vector>

#include "ui/framework/base_window_wrapper.h"

namespace millrace {

class Image;
class SpinInfo;
class Text;

// One slot of the wheel.
class SpinView {
 public:
  explicit SpinView(Node& slot);

  // `slotAngle` is its turn on the wheel, in degrees; null hides it.
  void SetData(const SpinInfo* info, float slotAngle);

  const SpinInfo* spinInfo = nullptr;
  float angle = 0;

 private:
  Handle<Node> itemGO_;
  Handle<Image> imgIcon_;
  Handle<Text> txtCount_;
};

// The prize wheel. An ad turns it, and it pays when the drawn slot comes to rest at the top. While
// it turns its buttons do nothing.
class SpinWindow : public BaseWindowWrapper<SpinWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void OnSpinClick();
  void OnCloseClick();
  void Spin();
  float AngleOf(const SpinInfo* prize) const;
  void Pay(const SpinInfo& prize);

  Handle<PointerTarget> btnClose_;
  Handle<PointerTarget> btnSpin_;
  Handle<Node> bgTrans_;
  Handle<Node> spinParent_;
  Handle<Node> win_;  // Shown from a payment until the next turn.
  std::vector<SpinView> viewList_;
  Tween tweener_;
};

}  // namespace millrace
