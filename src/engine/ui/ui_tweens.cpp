/*
 * Builds interface tweens by giving Value a getter and a setter to drive toward the target over
 * the duration.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace millrace::tween {

Tween Fade(CanvasGroup* group, float alpha, float duration) {
  if (!group) return {};
  const auto get = [group] { return group->alpha; };
  const auto set = [group](float value) { group->alpha = value; };
  return Value(group, get, set, alpha, duration);
}

Tween AnchoredMove(RectTransform* rect, Axis axis, float to, float duration) {
  if (!rect) return {};
  const int index = axis == Axis::X ? 0 : 1;
  const auto get = [=] { return rect->AnchoredPosition()[index]; };
  const auto set = [=](float part) {
    // The position is read afresh at each step, so the other axis keeps whatever another tween has
    // given it meanwhile.
    Vec2 position = rect->AnchoredPosition();
    position[index] = part;
    rect->SetAnchoredPosition(position);
  };
  return Value(rect, get, set, to, duration);
}

}  // namespace millrace::tween
