#pragma once

#include <string>

#include "engine/ui/graphics/text.h"

namespace millrace {

// A label that counts up or down to each new number.
class AnimText : public Text {
 public:
  void SetHeadStr(std::string head) { headStr_ = std::move(head); }
  void SetAnimTime(float seconds) { animTime_ = seconds; }
  // A small change, and the first after it was hidden, shows at once.
  void SetTarget(int target);

  void Describe(Fields& field) override;

 private:
  void OnDisable() override { skipAnim_ = true; }
  void Update() override;
  void Show(int value);

  std::string headStr_;
  float animTime_ = 0.5f;
  int skipNumLimit_ = 3;
  float curAnimTime_ = 0;
  int lastValue_ = 0;
  int curValue_ = 0;
  int targetValue_ = 0;
  bool skipAnim_ = true;
};

}  // namespace millrace
