#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace millrace {

class Canvas;
class PointerTarget;
class ScrollArea;

struct UiHit {
  Handle<Node> node;
  Handle<Canvas> canvas;
};

// Hands the pointer to the interface. The top-most hit gets the press; moving on inside a scroll
// area turns the press into a drag of that area, unless its content fits and it does not bounce.
// On a world canvas only pointer targets and what is below them are hit, so labels and signs never
// keep a tap from the world.
class UiPointer {
 public:
  // Everything at this pixel, top-most first.
  static std::vector<UiHit> RaycastAll(Vec2 screen);
  // Whether anything of the interface is at this pixel, or under the pointer.
  static bool IsOverUi(Vec2 screen) { return !RaycastAll(screen).empty(); }
  static bool IsOverUi();

  // A step of the frame.
  static void Dispatch();

 private:
  void Hover(Node* hit);
  void Press(Node* hit, Vec2 position);
  void Drag(Vec2 position);
  void BeginDrag(Vec2 position);
  void Release(Node* hit, Vec2 position);
  // How far, in pixels, a press on that node may move and still be a tap.
  static float TapSlop(const Node& node);
  void LetGo();

  Handle<PointerTarget> hovered_;
  Handle<PointerTarget> pressed_;
  Handle<ScrollArea> scrollArea_;
  Vec2 lastPosition_{0};
  Vec2 pressPosition_{0};
  bool dragging_ = false;
};

}  // namespace millrace
