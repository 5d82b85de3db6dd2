#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace millrace {

class Font;

// Lengths are in ems.
struct ShapedGlyph {
  const Font* font;
  std::uint32_t id;
  std::uint32_t cluster;  // The index of its first character.
  Vec2 offset;
  float advance;
};

// How much of each pixel a glyph covers, from the top row down.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  Vec2 topLeft{0};  // In pixels from the glyph's origin.
  std::vector<std::uint8_t> coverage;
};

// One face of a font file. A file that cannot be read is logged and gives a font without glyphs.
class Font : public Tracked {
 public:
  // The game's font for this character in the current language. Each is opened when first needed.
  static const Font& For(char32_t character);

  Font(const std::filesystem::path& file, int faceIndex);
  ~Font() override;

  bool Has(char32_t character) const;
  // Appends the glyphs of text[begin, end).
  void Shape(std::u32string_view text, std::size_t begin, std::size_t end,
             std::vector<ShapedGlyph>& glyphs) const;
  GlyphBitmap Rasterize(std::uint32_t glyph, int pixelsPerEm) const;

 private:
  struct Backend;
  std::unique_ptr<Backend> backend_;
};

}  // namespace millrace
