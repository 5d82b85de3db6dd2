#pragma once

#include "engine/math/math.h"

namespace millrace {

class RectTransform;

// Sets the anchored position of a rectangle from a point of the screen or of the world. Nothing
// changes when its parent has no rectangle, or no camera sees that.
class RectTransformExtensions {
 public:
  static void SetDisplayedPos(RectTransform& rect, Vec2 position);
  static void SetDisplayedPosFromScreen(RectTransform& rect, Vec2 screen);
  // As the camera of the rectangle's own canvas shows it.
  static void SetDisplayedPosFromWorld(RectTransform& rect, Vec3 worldPosition);
};

}  // namespace millrace
