#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace millrace::tween {
namespace {

// The component may go before its node, which is the target; the tween then changes nothing.
template <class C, class T, class Get, class Set>
Tween OfComponent(C* component, Get get, Set set, T to, float duration) {
  if (!component) return {};
  const Handle<C> handle = component;
  const auto read = [=] { return handle ? get(*handle) : to; };
  const auto write = [=](T value) {
    if (handle) set(*handle, value);
  };
  return Value(&component->GetNode(), read, write, to, duration);
}

}  // namespace

Tween Fade(CanvasGroup* group, float alpha, float duration) {
  const auto set = [](CanvasGroup& target, float value) { target.alpha = value; };
  return OfComponent(group, std::mem_fn(&CanvasGroup::alpha), set, alpha, duration);
}

Tween Fade(Graphic* graphic, float alpha, float duration) {
  const auto get = [](Graphic& target) { return target.color.a; };
  const auto set = [](Graphic& target, float value) { target.color.a = value; };
  return OfComponent(graphic, get, set, alpha, duration);
}

Tween Tint(Graphic* graphic, Color to, float duration) {
  const auto set = [](Graphic& target, Color value) { target.color = value; };
  return OfComponent(graphic, std::mem_fn(&Graphic::color), set, to, duration);
}

Tween Fill(Image* image, float amount, float duration) {
  return OfComponent(image, std::mem_fn(&Image::FillAmount), std::mem_fn(&Image::SetFillAmount),
                     amount, duration);
}

Tween AnchoredMove(RectTransform* rect, Vec2 to, float duration) {
  return OfComponent(rect, std::mem_fn(&RectTransform::AnchoredPosition),
                     std::mem_fn(&RectTransform::SetAnchoredPosition), to, duration);
}

Tween AnchoredMove(RectTransform* rect, Axis axis, float to, float duration) {
  const int index = axis == Axis::X ? 0 : 1;
  const auto get = [index](RectTransform& target) { return target.AnchoredPosition()[index]; };
  const auto set = [index](RectTransform& target, float part) {
    Vec2 position = target.AnchoredPosition();
    position[index] = part;
    target.SetAnchoredPosition(position);
  };
  return OfComponent(rect, get, set, to, duration);
}

}  // namespace millrace::tween
