#pragma once

#include <map>
#include <tuple>

#include "platform/render/ui/atlas.h"

namespace millrace {

class Font;
struct Sprite;

// The glyphs and sprites that the interface has shown, each drawn into an atlas on first use.
// A glyph is kept once, as a distance field; a sprite at about each size that it is seen in.
class PictureCache {
 public:
  static constexpr int kGlyphEm = 56;  // Texels.
  // How far outside and inside a glyph's edge the field reaches, in texels.
  static constexpr int kGlyphSpread = 14;

  struct Picture {
    Rect texels;  // Empty when there is nothing to show. Rows run from the top down.
    // What the texels cover: ems from a glyph's origin, or shares of a sprite's rectangle.
    Rect extent;
  };

  const Picture& Glyph(const Font& font, std::uint32_t id);
  // `pixels` is its longer side on the screen, and `outline` a share of that side.
  const Picture& SpriteAt(const Sprite& sprite, float pixels, float outline);

  // Starts afresh where an atlas has run out of room. True if so: the pictures handed out are void.
  bool ClearIfFull();

  GLuint GlyphTexture() const { return glyphAtlas_.Texture(); }
  GLuint SpriteTexture() const { return spriteAtlas_.Texture(); }

 private:
  Picture DrawGlyph(const Font& font, std::uint32_t id);
  Picture DrawSprite(const Sprite& sprite, int side, float outlinePixels);

  Atlas glyphAtlas_{1};
  Atlas spriteAtlas_{4};
  // By id and not by address, since the cache may outlive the run that they belong to.
  std::map<std::pair<std::uint64_t, std::uint32_t>, Picture> glyphs_;
  std::map<std::tuple<std::uint64_t, int, int>, Picture> sprites_;
};

}  // namespace millrace
