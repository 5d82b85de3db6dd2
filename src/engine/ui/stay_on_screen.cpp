/*
 * Keeps a card's screen box within the safe area by shifting it from the resting place that Start
 * records. Slide works out the shift in each late update, and Place applies it to the card and to
 * the node named by `tail`. Disabling takes the shift back from both.
 */
#include "engine/ui/stay_on_screen.h"

#include <algorithm>

#include "engine/core/host.h"
#include "engine/resources/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace millrace {

const RegisterComponent<StayOnScreen> kStayOnScreen;

void StayOnScreen::Describe(Fields& field) {
  field("margin", margin);
  field("top", top);
  field("reach", reach);
  field("tail", tail);
}

void StayOnScreen::Start() {
  rest_ = RectTransform::Of(GetNode()).AnchoredPosition();
  Slide();
}

void StayOnScreen::OnDisable() { Place(Vec2(0)); }

void StayOnScreen::Slide() {
  RectTransform& rect = RectTransform::Of(GetNode());
  const Rect box = rect.ScreenRect();
  const float width = rect.Size().x;
  // Both are divided by, directly or through pixelsPerUnit, so neither may be 0.
  if (width <= 0 || box.Size().x <= 0) return;
  const float pixelsPerUnit = box.Size().x / width;
  const Rect safe = Host::Get().safeArea;
  const float interface = CanvasScaler().FactorFor(Host::Get().screenSize);
  const float side = margin * interface;

  // Where it would be unmoved; one that is wider than the screen keeps its left edge in.
  const Rect rest{box.min - shift_ * pixelsPerUnit, box.max - shift_ * pixelsPerUnit};
  Vec2 push{0};
  if (rest.max.x > safe.max.x - side) push.x = safe.max.x - side - rest.max.x;
  if (rest.min.x + push.x < safe.min.x + side) push.x = safe.min.x + side - rest.min.x;
  // Pushes down only: with the safe top at 1000, `top` 20, a factor of 2 and the card's top at
  // 980, it is 960 - 980 = -20.
  push.y = std::min(0.f, safe.max.y - top * interface - rest.max.y);
  // As the push is counted from the unmoved box, the shift goes back to 0 once there is room.
  Place(glm::clamp(push / pixelsPerUnit, -reach, reach));
}

void StayOnScreen::Place(Vec2 shift) {
  if (shift == shift_) return;
  // By the change alone, as the cards of a canvas may share their tail.
  const Handle<Canvas> canvas = Canvas::Of(GetNode());
  if (const auto hanging = canvas && !tail.empty() ? canvas->GetNode().Find(tail) : nullptr) {
    RectTransform& rect = RectTransform::Of(*hanging);
    // Only the change in height is passed on, so the tail does not follow the card sideways.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{0, shift.y - shift_.y});
  }
  shift_ = shift;
  RectTransform::Of(GetNode()).SetAnchoredPosition(rest_ + shift_);
}

}  // namespace millrace
