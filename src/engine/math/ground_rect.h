#pragma once

#include "engine/math/math.h"

namespace millrace {

// A rectangle on the ground, `halfSize` across and along `forward`; heights are ignored.
struct GroundRect {
  // A `forward` without direction counts as +z.
  static GroundRect Of(Vec3 center, Vec3 forward, Vec2 halfSize);

  // Rectangles that only touch along an edge do not overlap.
  bool Overlaps(const GroundRect& other) const;

  Vec3 center = kZero;
  Vec3 forward = kForward;  // Flat, of unit length.
  Vec2 halfSize{0};
};

}  // namespace millrace
