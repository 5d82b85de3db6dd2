#include "engine/ui/stay_on_screen.h"

#include "engine/core/host.h"
#include "engine/resources/fields.h"
#include "engine/ui/rect_transform.h"

namespace millrace {

const RegisterComponent<StayOnScreen> kStayOnScreen;

void StayOnScreen::Describe(Fields& field) {
  field("margin", margin);
  field("reach", reach);
}

void StayOnScreen::Start() {
  rest_ = RectTransform::Of(GetNode()).AnchoredPosition();
  Slide();
}

void StayOnScreen::OnDisable() { Place(0); }

void StayOnScreen::Slide() {
  RectTransform& rect = RectTransform::Of(GetNode());
  const Rect box = rect.ScreenRect();
  const float width = rect.Size().x;
  if (width <= 0 || box.Size().x <= 0) return;
  const float pixelsPerUnit = box.Size().x / width;

  // Where it would be unmoved; one that is wider than the screen keeps its left edge in.
  const float left = box.min.x - shift_ * pixelsPerUnit;
  const float right = box.max.x - shift_ * pixelsPerUnit;
  float push = 0;
  if (right > Host::Get().screenSize.x - margin) push = Host::Get().screenSize.x - margin - right;
  if (left + push < margin) push = margin - left;
  Place(std::clamp(push / pixelsPerUnit, -reach, reach));
}

void StayOnScreen::Place(float shift) {
  if (shift == shift_) return;
  shift_ = shift;
  RectTransform::Of(GetNode()).SetAnchoredPosition(rest_ + Vec2{shift_, 0});
}

}  // namespace millrace
