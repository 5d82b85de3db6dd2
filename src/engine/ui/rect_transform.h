#pragma once

#include <array>
#include <optional>

#include "engine/scene/node.h"

namespace millrace {

class Yaml;

// Where a rectangle hangs in its parent's. The first nine pin it, and its pivot, to that point; the
// others stretch it: FillTop along the top edge, FillX across the middle, Fill over everything.
BOOST_DEFINE_ENUM_CLASS(Anchor, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft,
                        BottomRight, Fill, FillX, FillY, FillTop, FillBottom, FillLeft, FillRight)

// Distances from the four edges. In a template: one number, [x, y] or [left, top, right, bottom].
struct Insets {
  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Rect Shrink(Rect rect) const { return {rect.min + Low(), rect.max - High()}; }

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

void Read(const Yaml& yaml, Insets& insets);

// The rectangle of an interface node; y grows upward. The node's origin is the pivot, so moving or
// tweening the node moves the rectangle. Every setter takes effect at once, also below it. A node
// without one hands its parent's rectangle on to its children.
class RectTransform : public Component {
 public:
  // The node's own; a node that has none gets one that fills its parent.
  static RectTransform& Of(Node& node);

  // Shares of the parent's rectangle, from its bottom left.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Anchor preset);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return Vec2(GetNode().LocalPosition()) + toAnchored_; }
  void SetAnchoredPosition(Vec2 position);
  // How much larger it is than the span of its anchors: its size, unless it stretches.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  // From the lower left anchor to the lower left corner, and likewise for the upper right.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);

  // In the node's own space.
  Rect LocalRect() const { return {-pivot_ * size_, (1.f - pivot_) * size_}; }
  // These two are in the parent's space, as if it were neither scaled nor turned.
  Rect PlacedRect() const;
  void Place(Vec2 bottomLeft);
  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  Vec3 WorldCenter() const { return GetNode().TransformPoint({LocalRect().Center(), 0}); }

  // These see it through the camera of its canvas; screen points are pixels.
  // The box round it on the screen.
  Rect ScreenRect() const;
  // Nothing when it is seen edge on, is scaled to nothing or has no camera.
  std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
  // Where the line of a world ray meets its plane.
  std::optional<Vec2> RayToLocal(const Ray& ray) const;

  void Describe(Fields& field) override;

  // Keeps its own place under a parent that lays out its children.
  bool ignoreLayout = false;

 private:
  void Awake() override;
  void OnParentChanged(Keep keep) override;

  void Adopt(Anchor preset);
  void Inset(const Insets& insets);
  Rect ParentRect() const;
  Vec2 AnchorPoint(Rect parent) const;
  void Fit(Rect parent);
  void Refit() { Fit(ParentRect()); }
  static void FitChildren(const Node& node, Rect rect);

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{0};
  // The position itself lives in the node alone; this is what makes it the anchored position.
  Vec2 toAnchored_{0};
  Vec2 size_{0};
  std::optional<Rect> fitted_;  // The local rectangle that the children last saw.

  // Short forms of a template, which are worked into the fields above as they are read.
  std::optional<Anchor> preset_;
  std::optional<Insets> insets_;
};

}  // namespace millrace
