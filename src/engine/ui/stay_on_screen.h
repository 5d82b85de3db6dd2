#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

// Slides a card of a world canvas, by at most `reach` of its own units each way, so that it keeps
// `margin` from the left and right edges of the safe area and `top` from its top edge. Both are in
// units of a screen canvas of the default scale, so that the card stays clear of the buttons that
// the interface has there. The canvas is to face the camera, as a Billboard turns it, and its
// parent stays where it points.
class StayOnScreen : public Component {
 public:
  void Describe(Fields& field) override;

  float margin = 8;
  float top = 0;
  float reach = 60;
  std::string tail;

 private:
  void Start() override;
  void OnDisable() override;
  void LateUpdate() override { Slide(); }
  void Slide();
  void Place(Vec2 shift);

  Vec2 rest_{0};
  Vec2 shift_{0};
};

}  // namespace millrace
