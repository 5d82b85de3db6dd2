#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace millrace {

class Painter;

// Something visible in a node's rectangle. Graphics are drawn in the order of the tree.
class Graphic : public Component {
 public:
  RectTransform& GetRect() const;

  // Whether it takes a tap at this point of the node's space.
  virtual bool Covers(Vec2 point) const { return GetRect().LocalRect().Contains(point); }
  virtual void Paint(Painter& painter) const = 0;

  Color color;
  // It keeps taps from what lies under it, and hands them to the nearest PointerTarget above it.
  bool raycastTarget = true;

 protected:
  void Awake() override { GetRect(); }

 private:
  mutable Handle<RectTransform> rect_;
};

}  // namespace millrace
