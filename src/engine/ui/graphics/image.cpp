/*
 * Draws a sprite or, without one, a panel, each over its optional shadow. A null sprite alone does
 * not mean an empty image: `cleared_` tells one whose sprite was set to null from one that is
 * meant to be a panel.
 */
#include "engine/ui/graphics/image.h"

#include "engine/core/log.h"
#include "engine/resources/fields.h"
#include "engine/ui/painter.h"

namespace millrace {
namespace {

Rect Lowered(Rect rect, float distance) {
  return {rect.min - Vec2(0, distance), rect.max - Vec2(0, distance)};
}

}  // namespace

const RegisterComponent<Image> kImage;

void Image::SetSprite(const Sprite* sprite) {
  sprite_ = sprite;
  cleared_ = !sprite;
}

void Image::SetSprite(std::string_view path) {
  SetSprite(Sprite::Find(path));
  if (!sprite_) Log::Error("There is no sprite '{}'", path);
}

void Image::SetNativeSize() {
  if (sprite_) GetRect().SetSize(sprite_->size);
}

void Image::Paint(Painter& painter) const {
  if (cleared_ || fillAmount_ <= 0) return;
  const Rect rect = GetRect().LocalRect();
  // The shadow fades with the image: 0.25 under a colour alpha of 0.5 gives 0.125.
  const Color shade = shadowColor.WithAlpha(shadowColor.a * color.a);
  if (sprite_) {
    const Rect fitted = sprite_->FittedInto(rect);
    if (shadow != 0) {
      // Shares the outline and fill of the sprite above, so both have the same silhouette.
      painter.DrawSprite({sprite_, Lowered(fitted, shadow), shade, outline, false, fillAmount_});
    }
    return painter.DrawSprite({sprite_, fitted, color, outline, greyed, fillAmount_});
  }
  if (shadow != 0) {
    // The blur grows with the distance, 4 giving 8; a negative shadow lies above, hence the
    // absolute value.
    const PanelStyle blurred{.radius = panel.radius, .softness = std::abs(shadow) * 2};
    painter.DrawPanel({Lowered(rect, shadow), shade, blurred, fillAmount_});
  }
  painter.DrawPanel({rect, color, panel, fillAmount_});
}

void Image::Describe(Fields& field) {
  // Bound directly, so a null here leaves `cleared_` alone and the panel still shows.
  field("sprite", sprite_);
  field("color", color);
  field("fill", fillAmount_);
  field("outline", outline);
  field("greyed", greyed);
  field("radius", panel.radius);
  field("border", panel.border);
  field("borderColor", panel.borderColor);
  field("lip", panel.lip);
  field("lipColor", panel.lipColor);
  field("gloss", panel.gloss);
  field("softness", panel.softness);
  field("shadow", shadow);
  field("shadowColor", shadowColor);
  field("raycastTarget", raycastTarget);
  // This path skips the clamp of SetFillAmount.
  field.Check(fillAmount_ >= 0 && fillAmount_ <= 1, "'fill' runs from 0 to 1");
}

}  // namespace millrace
