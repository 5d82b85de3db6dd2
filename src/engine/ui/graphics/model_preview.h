#pragma once

#include "engine/ui/graphics/graphic.h"

namespace millrace {

// Shows the active models below its node in its rectangle, lit like the world. They stand in the
// node's space at their own size, and must be on the layer UI so that the world leaves them out.
class ModelPreview : public Graphic {
 public:
  struct Framing {
    Mat4 view;    // From the world to the eye.
    Mat4 toRect;  // From the eye to the node's space, with a depth of -1..1.
  };

  ModelPreview() { raycastTarget = false; }

  Framing Frame() const;

  void Paint(Painter& painter) const override;
  void Describe(Fields& field) override;

  Vec3 view{30, 225, 0};  // The Euler angles of the eye.
  // The point in the middle, and half of the visible height. With 0 the models are framed to fit,
  // anew in each frame: give a height for models that move.
  Vec3 center = kZero;
  float halfHeight = 0;
};

}  // namespace millrace
