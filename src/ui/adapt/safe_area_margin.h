#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace::SafeAreaPlugin {

// Pads a stretched rectangle by the margins round the safe area, once, when it starts. It takes a
// pixel for a unit, so on a scaled canvas SafeAreaAdapter is the exact one.
class SafeAreaMargin : public Component {
 public:
  void Describe(Fields& field) override;

  bool useTopMargin = true;
  bool useBottomMargin = true;
  bool useLeftMargin = true;
  bool useRightMargin = true;
  Vec4 additionalOffset{0};  // Left, bottom, right, top.

 private:
  void Start() override;
};

}  // namespace millrace::SafeAreaPlugin
