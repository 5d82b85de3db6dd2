#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/names.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace millrace {

class Font;

BOOST_DEFINE_ENUM_CLASS(TextAlign, Center, Left, Right, Top, TopLeft, TopRight, Bottom, BottomLeft,
                        BottomRight)

// The point of a box that it names, as shares from the bottom left.
Vec2 AlignShares(TextAlign align);

struct TextFormat {
  float size = 30;
  // Text that does not fit its box shrinks, down to this size.
  float minSize = 14;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  float lineHeight = 1.15f;  // In sizes.

  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  const Font* font;
  std::uint32_t id;
  Vec2 position;               // Of its origin, on the base line.
  std::optional<Color> color;  // Inside a colour tag.
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  float size = 0;  // After shrinking.
  Vec2 extent{0};
  int lineCount = 0;
  // It is larger than its box even at the smallest size.
  bool overflows = false;
};

// Sets UTF-8 text into a box; a side of length 0 is no limit. Lines break at "\n" and where the
// script allows (Thai: at U+200B), never inside a word, nor inside a run of katakana while the text
// can break elsewhere or shrink a little more. "<color=red>...</color>" takes a palette name or
// hex digits.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Rect box);

// Whether the fonts have a glyph for each of its characters.
bool FontsCover(std::string_view text);

}  // namespace millrace
