/*
 * Compares the screen bounds of two nodes each frame and shifts the top edge of its own rectangle
 * to keep them apart. lowered_ holds the shift in force, so that Lower can apply the difference
 * alone and undo it all with 0.
 */
#include "engine/ui/stay_below.h"

#include <algorithm>

#include "engine/resources/fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shown_boxes.h"

namespace millrace {

const RegisterComponent<StayBelow> kStayBelow;

void StayBelow::Describe(Fields& field) { field("gap", gap); }

void StayBelow::Follow() {
  const std::optional<Rect> limit = above ? ShownBounds(*above) : std::nullopt;
  const std::optional<Rect> own = limit ? ShownBounds(GetNode()) : std::nullopt;
  const RectTransform& rect = RectTransform::Of(GetNode());
  const float pixelsPerUnit = rect.Size().x > 0 ? rect.ScreenRect().Size().x / rect.Size().x : 0;
  if (!own || pixelsPerUnit <= 0) return Lower(0);
  // How far, in units, what it shows reaches too high; its top edge carries all of it.
  const float tooHigh = (own->max.y - limit->min.y) / pixelsPerUnit + gap;
  // With tops at 500 and a limit of 480, 2 pixels a unit and a gap of 12, it goes 10 + 12 = 22
  // units lower. lowered_ plus the present height is the full height, so the height can shrink to
  // 0 but not below.
  Lower(std::clamp(lowered_ + tooHigh, 0.f, lowered_ + rect.Size().y));
}

void StayBelow::Lower(float lowered) {
  constexpr float kUnnoticed = 0.01f;
  const float change = lowered - lowered_;
  if (std::abs(change) < kUnnoticed) return;
  lowered_ = lowered;
  RectTransform& rect = RectTransform::Of(GetNode());
  rect.SetOffsets(rect.OffsetMin(), rect.OffsetMax() - Vec2{0, change});
}

}  // namespace millrace
