/*
 * Draws glyphs and sprites into two atlases when they are first asked for, and remembers where
 * each went. Glyphs are kept once, at one size, as distance fields; sprites are kept as
 * premultiplied colour for each size step and outline width. Pictures that came out empty are
 * remembered too, so a full atlas keeps giving empty ones until ClearIfFull empties it together
 * with its map. That call ends the life of the references that Glyph and SpriteAt returned from
 * that map.
 */
#include "platform/render/ui/picture_cache.h"

#include <glm/gtc/packing.hpp>

#include "engine/resources/palette.h"
#include "engine/text/font.h"
#include "engine/ui/graphics/sprite.h"
#include "platform/render/ui/distance_field.h"
#include "platform/render/ui/sprite_surface.h"

namespace millrace {
namespace {

constexpr float kMinSpriteSide = 32;
constexpr float kMaxSpriteSide = 720;
constexpr float kOutlineSteps = 200;
// Clear texels round a sprite, so that its edge is filtered against nothing.
constexpr int kSpriteMargin = 2;

// Sizes go up by half an octave, so a sprite is never drawn much smaller than it is kept.
int KeptSide(float pixels) {
  const float side = Clamp(std::isnan(pixels) ? 0 : pixels, kMinSpriteSide, kMaxSpriteSide);
  // For 100 pixels, log2 is 6.64, doubled 13.29, rounded up 14, so the side is 2^7 = 128. The
  // steps run 32, 45, 64, 91 and so on; the limit of 720 ends up as 724.
  return RoundToInt(std::exp2(std::ceil(2 * std::log2(side)) / 2));
}

// Premultiplied, row by row from the top.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<glm::u8vec4> values;
};

Pixels Rasterize(const Sprite& sprite, int side, int margin) {
  // The longer side gets `side` and the other follows: 200 x 100 at 128 becomes 128 x 64.
  const glm::ivec2 size(glm::round(sprite.size * (side / std::max(sprite.size.x, sprite.size.y))));
  const Surface surface = DrawToSurface(sprite, size);
  if (!surface) return {};
  Pixels pixels{size.x + 2 * margin, size.y + 2 * margin};
  pixels.values.resize(pixels.width * pixels.height, glm::u8vec4(0));
  for (int y = 0; y < std::min(size.y, surface->h); ++y) {
    const auto* rgba = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < std::min(size.x, surface->w); ++x, rgba += 4) {
      // Colour is multiplied by alpha and rounded to the nearest: 200 at alpha 128 gives 100. The
      // 255 in the fourth place lets alpha come through unchanged.
      pixels.values[(y + margin) * pixels.width + x + margin] =
          (glm::ivec4(rgba[0], rgba[1], rgba[2], 255) * int{rgba[3]} + 127) / 255;
    }
  }
  return pixels;
}

// Blends each value with the two that are `stride` away.
void Smooth(std::vector<float>& values, std::size_t stride) {
  const std::vector<float> sharp = values;
  for (std::size_t i = stride; i + stride < sharp.size(); ++i) {
    values[i] = (sharp[i - stride] + sharp[i] + sharp[i + stride]) / 3;
  }
}

void AddOutline(Pixels& pixels, float width) {
  std::vector<float> coverage;
  coverage.reserve(pixels.values.size());
  for (const glm::u8vec4 value : pixels.values) {
    const float alpha = value.a / 255.f;
    // DistanceToShape takes whatever is above 0 as at most half a pixel from the shape, so faint
    // fringes would push the outline outward.
    coverage.push_back(alpha < 0.3f ? 0 : alpha);
  }
  std::vector<float> distances =
      DistanceToShape(std::move(coverage), pixels.width, CeilToInt(width) + kSpriteMargin);
  // Without this the outline would repeat the steps of the pixel grid.
  Smooth(distances, 1);
  Smooth(distances, pixels.width);
  const Color ink = PaletteColor("ink");
  for (std::size_t i = 0; i < distances.size(); ++i) {
    glm::u8vec4& value = pixels.values[i];
    // The ink lies behind the picture and fills just the alpha that is left, so the sum cannot
    // pass 255. At width 3 it is full up to distance 2.75 and gone at 3.75.
    const float showing = Clamp01(width + 0.75f - distances[i]) * (255 - value.a);
    value += glm::u8vec4(Vec4(ink.r, ink.g, ink.b, 1) * showing + 0.5f);
  }
}

}  // namespace

const PictureCache::Picture& PictureCache::Glyph(const Font& font, std::uint32_t id) {
  const auto [entry, isNew] = glyphs_.try_emplace({font.InstanceId(), id});
  if (isNew) entry->second = DrawGlyph(font, id);
  return entry->second;
}

const PictureCache::Picture& PictureCache::SpriteAt(const Sprite& sprite, float pixels,
                                                    float outline) {
  const int side = KeptSide(pixels);
  // The outline is a fraction of the side, rounded to steps of 1/200 so that nearly equal widths
  // share a picture. An outline of 0.03 is 6 steps, which at side 128 makes 3.84 pixels.
  const int steps = RoundToInt(Clamp01(outline) * kOutlineSteps);
  const auto [entry, isNew] = sprites_.try_emplace({sprite.InstanceId(), side, steps});
  if (isNew) entry->second = DrawSprite(sprite, side, side * steps / kOutlineSteps);
  return entry->second;
}

bool PictureCache::ClearIfFull() {
  const auto clear = [](Atlas& atlas, auto& pictures) {
    if (!atlas.IsFull()) return false;
    atlas.Clear();
    pictures.clear();
    return true;
  };
  const bool glyphsCleared = clear(glyphAtlas_, glyphs_);
  // The call stands before the ||, or a cleared glyph atlas would keep the sprites from being
  // looked at.
  return clear(spriteAtlas_, sprites_) || glyphsCleared;
}

PictureCache::Picture PictureCache::DrawGlyph(const Font& font, std::uint32_t id) {
  const GlyphBitmap bitmap = font.Rasterize(id, kGlyphEm);
  // A glyph without ink, such as a space, takes no room in the atlas.
  if (bitmap.coverage.empty()) return {};
  const int width = bitmap.width + 2 * kGlyphSpread;
  const int height = bitmap.height + 2 * kGlyphSpread;
  std::vector<float> coverage(width * height);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      coverage[(y + kGlyphSpread) * width + x + kGlyphSpread] =
          bitmap.coverage[y * bitmap.width + x] / 255.f;
    }
  }
  const std::vector<float> outside = DistanceToShape(coverage, width, kGlyphSpread);
  for (float& covered : coverage) covered = 1 - covered;
  const std::vector<float> inside = DistanceToShape(coverage, width, kGlyphSpread);

  std::vector<std::uint8_t> field(coverage.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    // The edge lies at 0.5, with higher values inside. Distances stop at kGlyphSpread, so the
    // result stays between 0 and 1.
    field[i] = glm::packUnorm1x8(0.5f + (inside[i] - outside[i]) / (2 * kGlyphSpread));
  }
  // The box grows by the padding to the left and upward. Its y axis points up while rows run down,
  // so the lower corner is `height` below this one. Dividing by the em makes it independent of the
  // raster size.
  const Vec2 topLeft = bitmap.topLeft + Vec2(-kGlyphSpread, kGlyphSpread);
  const float em = kGlyphEm;
  return {glyphAtlas_.Add(width, height, field.data()),
          {(topLeft - Vec2(0, height)) / em, (topLeft + Vec2(width, 0)) / em}};
}

PictureCache::Picture PictureCache::DrawSprite(const Sprite& sprite, int side,
                                               float outlinePixels) {
  const int margin = kSpriteMargin + CeilToInt(outlinePixels);
  Pixels pixels = Rasterize(sprite, side, margin);
  if (pixels.values.empty()) return {};
  if (outlinePixels > 0) AddOutline(pixels, outlinePixels);

  const Rect place = spriteAtlas_.Add(pixels.width, pixels.height, &pixels.values[0][0]);
  if (place == Rect{}) return {};
  // The outermost texel is left out, or the filter would reach into the neighbour.
  const Vec2 overhang = (margin - 1.f) / (place.Size() - 2.f * margin);
  // The second rectangle is where the picture lies relative to the sprite's own box of 0 to 1.
  // With side 128 and margin 2 the place is 132 wide, 130 of it are used, and 1/128 hangs over at
  // each end.
  return {{place.min + 1.f, place.max - 1.f}, {-overhang, 1.f + overhang}};
}

}  // namespace millrace
