#pragma once

#include <optional>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/sprite.h"

namespace millrace {

// The look of an image that has no sprite: a rounded box, crisp at any size.
struct PanelStyle {
  float radius = 0;  // At most half of the shorter side is used.
  float border = 0;
  Color borderColor{0, 0, 0, 1};
  // A darker strip along the bottom, which makes it look raised; below 0, along the top, sunk.
  float lip = 0;
  std::optional<Color> lipColor;  // A shade of the face unless given.
  float gloss = 0;                // 0..1: how much lighter its upper part is.
  float softness = 0;             // Blurs the edge over this distance, for a glow.
};

// A sprite, centred and undistorted in its rectangle, or else a panel that fills it. `color` tints
// the one and is the face of the other.
class Image : public Graphic {
 public:
  const Sprite* GetSprite() const { return sprite_; }
  // An image whose sprite is set to null shows nothing.
  void SetSprite(const Sprite* sprite);
  // A path that names no sprite is logged and clears the image.
  void SetSprite(std::string_view path);
  // Gives the rectangle the sprite's own size.
  void SetNativeSize();

  // The share of its width that shows, from the left. Clamped to 0..1; NaN is 0.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  void Paint(Painter& painter) const override;
  void Describe(Fields& field) override;

  PanelStyle panel;
  float outline = 0;  // The width of an ink line round a sprite's shape.
  bool greyed = false;
  // A shadow this far below it.
  float shadow = 0;
  Color shadowColor{0, 0, 0, 0.25f};

 private:
  const Sprite* sprite_ = nullptr;
  bool cleared_ = false;
  float fillAmount_ = 1;
};

}  // namespace millrace
