#pragma once

#include "engine/ui/graphics/graphic.h"

namespace millrace {

// Darkens and blocks the whole screen except its own rectangle, which is a hole that taps pass.
class Dimmer : public Graphic {
 public:
  Dimmer() { color = {0, 0, 0, 0.6f}; }

  bool Covers(Vec2 point) const override { return !Graphic::Covers(point); }
  void Paint(Painter& painter) const override;
  void Describe(Fields& field) override;

  float radius = 60;
  float softness = 24;
};

}  // namespace millrace
