/*
 * Moves one scroll offset by drag, wheel and glide. While a drag lasts, Update only measures how
 * fast the offset changes; after EndDrag it spends that velocity on a glide that slows down and
 * springs back from the ends. The offset is the content's anchored y or, when all children move
 * together, allOffset_; Offset and SetOffset hide the difference from the rest. Both paths use
 * unscaled time.
 */
#include "engine/ui/controls/scroll_area.h"

#include "engine/core/frame_time.h"
#include "engine/resources/fields.h"

namespace millrace {
namespace {

// Lengths are canvas units; rates are shares of the remainder, a second.
constexpr float kGlideDecay = 2.5f;
constexpr float kEdgeDecay = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocityFollowRate = 20;
constexpr float kMaxStretch = 160;
constexpr float kMaxSpeed = 6000;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.25f;
constexpr float kGlideSpeed = 300;
constexpr float kWheelDistance = 1200;  // For a scroll of 1, which is ten notches.

// How far the content follows a drag that has gone this far beyond an end.
float Stretch(float beyond) { return kMaxStretch * beyond / (std::abs(beyond) + 2 * kMaxStretch); }

}  // namespace

const RegisterComponent<ScrollArea> kScrollArea;

Handle<RectTransform> ScrollArea::Content() const {
  if (MovesAll()) return nullptr;
  const Handle<Node> node = content.empty() ? GetNode().Child(0) : GetNode().Find(content);
  return node ? &RectTransform::Of(*node) : nullptr;
}

float ScrollArea::VerticalNormalizedPosition() const {
  return Range() > 0 ? 1 - Offset() / Range() : 1;
}

void ScrollArea::SetVerticalNormalizedPosition(float position) {
  velocity_ = 0;
  SetOffset((1 - Clamp01(position)) * Range());
}

bool ScrollArea::IsGliding() const { return !dragging_ && std::abs(velocity_) > kGlideSpeed; }

void ScrollArea::BeginDrag(Vec2 screen) {
  dragging_ = true;
  velocity_ = 0;
  // Keeps movement from before the drag out of the first speed that Update measures.
  lastOffset_ = Offset();
  // Drag adds the pointer's y back, so the content starts where it is instead of jumping to the
  // pointer. The y is measured in the area's own space, which scrolling does not move.
  grip_ = Offset() - PointerY(screen);
}

void ScrollArea::Drag(Vec2 screen) {
  if (!dragging_) return;
  const float wanted = grip_ + PointerY(screen);
  const float inside = Clamp(wanted, 0.f, Range());
  // Beyond an end the content lags behind the pointer and nears kMaxStretch without reaching it:
  // 320 too far moves it 160 * 320 / 640 = 80.
  SetOffset(inside + Stretch(wanted - inside));
}

void ScrollArea::EndDrag() { dragging_ = false; }

void ScrollArea::Wheel(float scroll) {
  velocity_ = 0;
  SetOffset(Clamp(Offset() - scroll * kWheelDistance, 0.f, Range()));
}

void ScrollArea::Describe(Fields& field) {
  field("content", content);
  field("bounce", bounce);
}

void ScrollArea::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
}

void ScrollArea::Update() {
  const float seconds = FrameTime::UnscaledDelta();
  // The speed below is divided by this time.
  if (seconds == 0) return;
  if (!dragging_) return Glide(seconds);
  const float speed = (Offset() - std::exchange(lastOffset_, Offset())) / seconds;
  // The velocity follows the measured speed gradually, by a third of the gap in a frame of 1/60
  // second. Holding still before letting go therefore drains it, and the content does not fly off.
  velocity_ = Clamp(Lerp(velocity_, speed, kVelocityFollowRate * seconds), -kMaxSpeed, kMaxSpeed);
}

void ScrollArea::Glide(float seconds) {
  const float offset = Offset() + velocity_ * seconds;
  const float inside = Clamp(offset, 0.f, Range());
  // Beyond an end the velocity dies much faster: after 0.1 seconds about 5% is left, against 78%
  // inside.
  velocity_ *= std::exp(-(offset == inside ? kGlideDecay : kEdgeDecay) * seconds);
  // Exponential decay alone would not bring it to rest.
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
  // Only the part beyond the end shrinks, to about half in 0.05 seconds. The exponential makes the
  // spring independent of the frame rate.
  const float beyond =
      Clamp(offset - inside, -kMaxStretch, kMaxStretch) * std::exp(-kSpringRate * seconds);
  SetOffset(std::abs(beyond) < kRestDistance ? inside : inside + beyond);
}

float ScrollArea::Offset() const {
  if (MovesAll()) return allOffset_;
  const Handle<RectTransform> rect = Content();
  return rect ? rect->AnchoredPosition().y : 0;
}

void ScrollArea::SetOffset(float offset) {
  if (MovesAll()) {
    // Each child keeps a position of its own, so all are shifted by the change and not set to the
    // offset.
    const float move = offset - std::exchange(allOffset_, offset);
    if (move == 0) return;
    for (const auto& child : GetNode().OwnedChildren()) {
      RectTransform& rect = RectTransform::Of(*child);
      rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{0, move});
    }
    return;
  }
  const Handle<RectTransform> rect = Content();
  // Glide comes here every frame, and content at rest should not have its transform written each
  // time.
  if (rect && offset != Offset()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, offset});
}

float ScrollArea::Range() const {
  if (MovesAll()) {
    const float bottom = RectTransform::Of(GetNode()).LocalRect().min.y;
    float lowest = bottom;
    for (const auto& child : GetNode().OwnedChildren()) {
      if (!child->ActiveSelf()) continue;
      // Taking the scroll out again keeps the range constant while scrolling. With the bottom edge
      // at -500, a child that reaches -700 gives 200; scrolled by 50 it reaches -650, and -650 -
      // 50 is -700 again.
      lowest = std::min(lowest, RectTransform::Of(*child).PlacedRect().min.y - allOffset_);
    }
    return bottom - lowest;
  }
  const Handle<RectTransform> rect = Content();
  return rect ? std::max(0.f, rect->Size().y - RectTransform::Of(GetNode()).Size().y) : 0;
}

float ScrollArea::PointerY(Vec2 screen) const {
  return RectTransform::Of(GetNode()).ScreenToLocal(screen).value_or(Vec2(0)).y;
}

}  // namespace millrace
