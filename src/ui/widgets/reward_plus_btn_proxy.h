#pragma once

#include <string>

#include "economy/ads/ad_type.h"
#include "ui/framework/bindings.h"

namespace millrace {

class Image;
class Text;

// Dresses a rewarded-ad button. Its icon is a ticket while the player has one to spend, and once
// today's ads of its placement are used up it shows the time until tomorrow instead.
class RewardPlusBtnProxy : public Component {
 public:
  // Freezes its look until it is next hidden.
  void SetSkip(bool skip) { firstSkip_ = skip; }

  void Describe(Fields& field) override;

  millrace::AdType AdType = millrace::AdType::None;
  std::string txtPlus;  // The path of a label for the ads that are left today, if it has one.

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void RefreshTime();
  void Refresh();

  Handle<Image> imgAD_;
  Handle<Node> imgADTicket_;  // Optional: shown in the icon's place, which then keeps its picture.
  Handle<Text> txtDes_;
  Handle<Text> txtTime_;
  Handle<Text> txtPlus_;
  bool firstSkip_ = false;
  Bindings bindings_;
};

}  // namespace millrace
