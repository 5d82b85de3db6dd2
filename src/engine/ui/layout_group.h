#pragma once

#include <span>

#include "engine/text/text_layout.h"
#include "engine/ui/rect_transform.h"

namespace millrace {

// Places the active children of its node that have a rectangle, at the end of each frame.
class LayoutGroup : public Component {
 public:
  // Now, for code that needs the places before the frame ends.
  void Arrange();
  // Every running group, inner ones first.
  static void ArrangeAll();

  void Describe(Fields& field) override;

  Insets padding;
  // Where the children gather when they leave room.
  TextAlign align = TextAlign::Center;
  // Makes its own rectangle just long enough for the children.
  bool fit = false;

 protected:
  virtual void Place(std::span<RectTransform* const> children, RectTransform& own) = 0;

 private:
  void Awake() override { RectTransform::Of(GetNode()); }
  void OnEnable() override;
  void OnDisable() override;

  std::vector<RectTransform*> children_;  // Kept only to spare an allocation a frame.
};

// Children keep their sizes and follow each other along one axis.
class LineLayout : public LayoutGroup {
 public:
  void Describe(Fields& field) override;

  float spacing = 0;

 protected:
  explicit LineLayout(int axis) : axis_(axis) {}

 private:
  void Place(std::span<RectTransform* const> children, RectTransform& own) override;

  int axis_;
};

// From left to right. A label is made as wide as its text, or as the room that the others leave.
class HorizontalLayout : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(0) {}
};

// From the top down.
class VerticalLayout : public LineLayout {
 public:
  VerticalLayout() : LineLayout(1) { align = TextAlign::Top; }
};

// Cells of one size, row by row from the top.
class GridLayout : public LayoutGroup {
 public:
  GridLayout() { align = TextAlign::Top; }

  void Describe(Fields& field) override;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;  // 0 is as many as fit.

 private:
  void Place(std::span<RectTransform* const> children, RectTransform& own) override;
};

}  // namespace millrace
