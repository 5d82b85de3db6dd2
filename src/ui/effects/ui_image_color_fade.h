#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace millrace {

class Image;

// Makes its node's image pulse between two colours and two opacities.
class UIImageColorFade : public Component {
 public:
  void Describe(Fields& field) override;

  Color colorA{1, 1, 1, 1};
  Color colorB{1, 0, 0, 1};
  float minAlpha = 0.2f;
  float maxAlpha = 1;
  float fadeDuration = 2;  // Seconds each way.

 private:
  void Start() override;
  void Update() override;

  Handle<Image> imageComponent_;
  float timer_ = 0;
  bool fadingIn_ = true;
};

}  // namespace millrace
