/*
 * Recomputes an image's colour and opacity every frame, on two clocks. The opacity runs on the
 * component's own timer, which turns round after each fadeDuration, and the colour on the game's
 * time. Without an image the component reports it and disables itself.
 */
#include "ui/effects/ui_image_color_fade.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/resources/fields.h"
#include "engine/ui/graphics/image.h"

namespace millrace {

const RegisterComponent<UIImageColorFade> kUIImageColorFade;

void UIImageColorFade::Describe(Fields& field) {
  field("colorA", colorA);
  field("colorB", colorB);
  field("minAlpha", minAlpha);
  field("maxAlpha", maxAlpha);
  field("fadeDuration", fadeDuration);
  field.Check(fadeDuration > 0, "fadeDuration must be above 0");
}

void UIImageColorFade::Start() {
  imageComponent_ = GetNode().Get<Image>();
  if (imageComponent_) return;
  Log::Error("请将此脚本挂载到一个包含 Image 组件的 UI 元素上！");
  SetEnabled(false);
}

void UIImageColorFade::Update() {
  if (!imageComponent_) return;
  timer_ += FrameTime::Delta();
  const float t = Clamp01(timer_ / fadeDuration);
  // Computed before the turn below, so that the last frame of a fade shows its end value exactly.
  const float alpha = Lerp(minAlpha, maxAlpha, fadingIn_ ? t : 1 - t);
  if (timer_ >= fadeDuration) {
    timer_ = 0;
    fadingIn_ = !fadingIn_;
  }
  // The colour follows the game's clock, so that all such images swing together.
  const double swing = 1 - std::abs(std::fmod(FrameTime::Now() / fadeDuration, 2) - 1);
  // The swing is a triangle wave: with a fadeDuration of 2 it is 0 at 0 seconds, 0.5 at 1, 1 at 2
  // and 0 again at 4.
  imageComponent_->color = Lerp(colorA, colorB, static_cast<float>(swing)).WithAlpha(alpha);
}

}  // namespace millrace
