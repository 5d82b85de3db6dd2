#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

// Slides a card of a world canvas sideways, by at most `reach` of its own units, so that it keeps
// `margin` pixels from the left and right edges of the screen. The canvas is to face the camera, as
// a Billboard turns it, and its parent stays where it points.
class StayOnScreen : public Component {
 public:
  void Describe(Fields& field) override;

  float margin = 8;
  float reach = 60;

 private:
  void Start() override;
  void OnDisable() override;
  void LateUpdate() override { Slide(); }
  void Slide();
  void Place(float shift);

  Vec2 rest_{0};
  float shift_ = 0;
};

}  // namespace millrace
