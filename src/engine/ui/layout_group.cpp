#include "engine/ui/layout_group.h"

#include "engine/core/roster.h"
#include "engine/resources/fields.h"
#include "engine/ui/graphics/text.h"

namespace millrace {
namespace {

// The bottom left corner of a box of that size, aligned in the area.
Vec2 Aligned(Rect area, Vec2 size, TextAlign align) {
  return area.min + (area.Size() - size) * AlignShares(align);
}

void SetLength(RectTransform& rect, int axis, float length) {
  Vec2 size = rect.Size();
  size[axis] = length;
  rect.SetSize(size);
}

// Gives each label the width of its text, less an equal share of what the room is short of.
void SizeLabels(std::span<RectTransform* const> children, float room) {
  float wanted = 0;
  for (const RectTransform* child : children) {
    const Handle<Text> label = child->GetNode().Get<Text>();
    if (label) {
      wanted += label->PreferredSize().x;
    } else {
      room -= child->Size().x;
    }
  }
  if (wanted == 0) wanted = 1;
  // Never down to nothing, which a label would take for no limit.
  const float share = std::clamp(room / wanted, 0.01f, 1.f);
  for (RectTransform* child : children) {
    if (const Handle<Text> label = child->GetNode().Get<Text>()) {
      SetLength(*child, 0, label->PreferredSize().x * share);
    }
  }
}

}  // namespace

const RegisterComponent<HorizontalLayout> kHorizontalLayout;
const RegisterComponent<VerticalLayout> kVerticalLayout;
const RegisterComponent<GridLayout> kGridLayout;

void LayoutGroup::Arrange() {
  children_.clear();
  for (const auto& child : GetNode().OwnedChildren()) {
    if (!child->ActiveSelf() || child->IsDoomed()) continue;
    const Handle<RectTransform> rect = child->Get<RectTransform>();
    if (rect && !rect->ignoreLayout) children_.push_back(rect);
  }
  Place(children_, RectTransform::Of(GetNode()));
}

// Groups begin to run from the top of a tree down, so the reverse order mostly has the inner ones
// first; where it has not, the outer one is right a frame later.
void LayoutGroup::ArrangeAll() {
  const auto& groups = Roster<LayoutGroup>::Members();
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) (*group)->Arrange();
}

void LayoutGroup::Describe(Fields& field) {
  field("padding", padding);
  field("align", align);
  field("fit", fit);
}

void LayoutGroup::OnEnable() { Roster<LayoutGroup>::Join(this); }
void LayoutGroup::OnDisable() { Roster<LayoutGroup>::Leave(this); }

void LineLayout::Describe(Fields& field) {
  field("spacing", spacing);
  LayoutGroup::Describe(field);
}

void LineLayout::Place(std::span<RectTransform* const> children, RectTransform& own) {
  const float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
  if (axis_ == 0) {
    SizeLabels(children, fit ? std::numeric_limits<float>::max()
                             : padding.Shrink(own.LocalRect()).Size().x - gaps);
  }
  float length = gaps;
  for (const RectTransform* child : children) length += child->Size()[axis_];
  if (fit) SetLength(own, axis_, length + (padding.Low() + padding.High())[axis_]);

  const Rect area = padding.Shrink(own.LocalRect());
  const float start = Aligned(area, Vec2(length), align)[axis_];
  float used = 0;
  for (RectTransform* child : children) {
    const float size = child->Size()[axis_];
    Vec2 corner = Aligned(area, child->Size(), align);
    corner[axis_] = start + (axis_ == 0 ? used : length - used - size);
    child->Place(corner);
    used += size + spacing;
  }
}

void GridLayout::Describe(Fields& field) {
  field("cellSize", cellSize);
  field("spacing", spacing);
  field("columns", columns);
  LayoutGroup::Describe(field);
}

void GridLayout::Place(std::span<RectTransform* const> children, RectTransform& own) {
  const Vec2 pitch = cellSize + spacing;
  const int count = static_cast<int>(children.size());
  const float width = padding.Shrink(own.LocalRect()).Size().x;
  const int perRow = columns > 0 ? columns : std::max(1, FloorToInt((width + spacing.x) / pitch.x));
  const Vec2 cells(std::min(perRow, count), count == 0 ? 0 : (count - 1) / perRow + 1);
  const Vec2 extent = glm::max(cells * pitch - spacing, 0.f);
  if (fit) SetLength(own, 1, extent.y + padding.top + padding.bottom);

  const Vec2 first =
      Aligned(padding.Shrink(own.LocalRect()), extent, align) + Vec2(0, extent.y - cellSize.y);
  for (int i = 0; i < count; ++i) {
    children[i]->SetSize(cellSize);
    children[i]->Place(first + pitch * Vec2(i % perRow, -(i / perRow)));
  }
}

}  // namespace millrace
