#pragma once

#include <string>

#include "engine/ui/canvas.h"

namespace millrace {

// Clips its content and lets the player move it up and down: by a drag, which glides on and springs
// back from the ends, and by the wheel. The content hangs from the top edge (anchor FillTop or
// Top), so its anchored y is how far it is scrolled.
class ScrollArea : public RectMask {
 public:
  // Empty when the content is every child.
  Handle<RectTransform> Content() const;

  // 1 is the top and 0 the bottom; content that fits reads 1. Setting it ends any glide.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  // How far it is scrolled, and how far it can be.
  float Offset() const;
  float Range() const;
  // Too fast for the player to aim at anything in it.
  bool IsGliding() const;

  // For the pointer; positions are pixels.
  void BeginDrag(Vec2 screen);
  void Drag(Vec2 screen);
  void EndDrag();
  void Wheel(float scroll);

  void Describe(Fields& field) override;

  // The path of the content; the first child when empty. "*" moves every child together, as far
  // as the lowest of the active ones reaches below the bottom edge.
  std::string content;
  // False: content that fits stays still and takes no drag, so a press on it stays a press.
  bool bounce = true;

 private:
  void OnDisable() override;
  void Update() override;

  void Glide(float seconds);
  void SetOffset(float offset);
  float PointerY(Vec2 screen) const;

  bool MovesAll() const { return content == "*"; }

  bool dragging_ = false;
  float allOffset_ = 0;  // How far every child is moved.
  float grip_ = 0;       // The offset less the pointer's y, when the drag began.
  float lastOffset_ = 0;
  float velocity_ = 0;
};

}  // namespace millrace
