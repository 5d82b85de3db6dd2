/*
 * Walks a node and its active descendants and reports the screen box of each one that is shown,
 * cut to what the masks leave of it. UnmaskedArea first gathers the masks above the starting node;
 * Visit then narrows that clip by value on its way down, so siblings do not affect each other.
 * ShownBounds joins the boxes of the same walk.
 */
#include "engine/ui/shown_boxes.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/pointer_target.h"
#include "engine/ui/graphics/graphic.h"

namespace millrace {
namespace {

bool IsShown(const Node& node) {
  if (const auto target = node.Get<PointerTarget>(); target && target->IsRunning()) return true;
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    return graphic && graphic->IsRunning();
  });
}

std::optional<Rect> Cut(Rect box, Rect clip) {
  const Rect cut{glm::max(box.min, clip.min), glm::min(box.max, clip.max)};
  // Boxes that merely touch have nothing in common: one that ends at x = 50 is dropped by a clip
  // that starts there.
  if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) return std::nullopt;
  return cut;
}

// Narrows the clip to a mask on the node; false when nothing of it is left.
bool Mask(const Node& node, Rect& clip) {
  if (!node.Get<RectMask>()) return true;
  const std::optional<Rect> inside = Cut(node.Get<RectTransform>()->ScreenRect(), clip);
  if (inside) clip = *inside;
  return inside.has_value();
}

void Visit(Node& node, Rect clip, const std::function<void(Node&, Rect)>& visit) {
  const Handle<RectTransform> rect = node.Get<RectTransform>();
  if (rect && IsShown(node)) {
    if (const std::optional<Rect> box = Cut(rect->ScreenRect(), clip)) visit(node, *box);
  }
  // Comes after the node's own box, as a mask cuts only the children, just as in
  // Painter::PaintNode.
  if (!Mask(node, clip)) return;
  for (const auto& child : node.OwnedChildren()) {
    if (child->ActiveSelf()) Visit(*child, clip, visit);
  }
}

}  // namespace

void ForEachShownBox(Node& top, const std::function<void(Node&, Rect)>& visit) {
  // Looks at all the ancestors once, so that Visit can make do with ActiveSelf.
  if (!top.ActiveInHierarchy()) return;
  if (const std::optional<Rect> clip = UnmaskedArea(top)) Visit(top, *clip, visit);
}

std::optional<Rect> ShownBounds(Node& top) {
  std::optional<Rect> bounds;
  ForEachShownBox(top, [&](Node&, Rect box) {
    bounds = bounds ? Rect{glm::min(bounds->min, box.min), glm::max(bounds->max, box.max)} : box;
  });
  return bounds;
}

std::optional<Rect> UnmaskedArea(const Node& node) {
  // Reaches far beyond a screen, so without masks a box that lies off the screen is still
  // reported.
  constexpr float kEverywhere = 1e9f;
  Rect clip{Vec2(-kEverywhere), Vec2(kEverywhere)};
  for (Handle<Node> above = node.Parent(); above; above = above->Parent()) {
    if (!Mask(*above, clip)) return std::nullopt;
  }
  return clip;
}

}  // namespace millrace
