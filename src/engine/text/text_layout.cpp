#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <span>

#include "engine/text/font.h"
#include "engine/text/styled_text.h"

namespace millrace {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr float kShrinkStep = 0.95f;
// How much further a text may shrink to keep its katakana words whole.
constexpr float kKeepWordShrink = 0.9f;
// Below the top of a line that is one em high; it centres the capitals.
constexpr float kBaseLine = 0.85f;
// In ems: a box that was sized from the text's own width must hold it despite rounding.
constexpr float kTolerance = 0.01f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

bool IsBlank(char32_t c) { return c == ' ' || c == '\n' || c == '\r' || c == kZeroWidthSpace; }
bool IsHangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

// A range of glyphs; lengths are in ems. A word is what stays together on a line.
struct Stretch {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
  float blankAfter = 0;  // Counts only when another word follows on the line.
  bool endsLine = false;
};

// Blanks need no glyph, and so never open a font or split a run.
std::vector<ShapedGlyph> Shape(std::u32string_view text) {
  std::vector<ShapedGlyph> glyphs;
  const Font* font = &Font::For(' ');
  std::size_t begin = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Font* next = IsBlank(text[i]) ? font : &Font::For(text[i]);
    if (next == font) continue;
    font->Shape(text, begin, i, glyphs);
    font = next;
    begin = i;
  }
  font->Shape(text, begin, text.size(), glyphs);
  return glyphs;
}

// Katakana with its sound marks and the long vowel mark "ー". A run of it is one word, mostly a
// loan word ("トラック"), though the script lets a line end after any of its letters. The middle
// dot "・" is left out: it stands between words. Latin words need no such rule: no line ends inside
// a run of letters, accented or with combining marks.
bool IsKatakana(char32_t c) {
  return (c >= 0x3099 && c <= 0x309C) || (c >= 0x30A1 && c <= 0x30FA) ||
         (c >= 0x30FC && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0xFF66 && c <= 0xFF9F);
}

// For each character, whether a line may end after it. Korean is kept together between its spaces.
std::vector<char> FindBreaks(std::u32string_view text) {
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  std::vector<char> breaks(text.size());
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr,
                       breaks.data());
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (IsHangul(text[i + 1]) && !IsBlank(text[i])) breaks[i] = LINEBREAK_NOBREAK;
  }
  return breaks;
}

// Takes out the breaks inside katakana words, and tells whether there were any.
bool JoinKatakana(std::u32string_view text, std::vector<char>& breaks) {
  bool joined = false;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (IsKatakana(text[i]) && IsKatakana(text[i + 1]) && breaks[i] == LINEBREAK_ALLOWBREAK) {
      breaks[i] = LINEBREAK_NOBREAK;
      joined = true;
    }
  }
  return joined;
}

std::vector<Stretch> FindWords(std::u32string_view text, const std::vector<ShapedGlyph>& glyphs,
                               const std::vector<char>& breaks) {
  std::vector<Stretch> words(1);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    Stretch& word = words.back();
    const char32_t character = text[glyphs[i].cluster];
    word.end = i + 1;
    word.blankAfter += glyphs[i].advance;
    if (!IsBlank(character)) word.width += std::exchange(word.blankAfter, 0);

    if (i + 1 == glyphs.size() || glyphs[i + 1].cluster == glyphs[i].cluster) continue;
    const char after = breaks[glyphs[i + 1].cluster - 1];
    word.endsLine = after == LINEBREAK_MUSTBREAK;
    if (word.endsLine || after == LINEBREAK_ALLOWBREAK) words.push_back({i + 1, i + 1});
  }
  return words;
}

std::vector<Stretch> FillLines(std::span<const Stretch> words, float maxWidth) {
  std::vector<Stretch> lines;
  for (const Stretch& word : words) {
    const bool mayJoin = !lines.empty() && !lines.back().endsLine;
    const float joined = mayJoin ? lines.back().width + lines.back().blankAfter + word.width : 0;
    if (mayJoin && joined <= maxWidth) {
      lines.back() = {lines.back().begin, word.end, joined, word.blankAfter, word.endsLine};
    } else {
      lines.push_back(word);
    }
  }
  return lines;
}

float Widest(const std::vector<Stretch>& lines) {
  return std::ranges::max(lines, {}, &Stretch::width).width;
}

// Narrows a paragraph for as long as it needs no further line, so that its lines come out about
// equally long and no word is left alone on the last.
std::vector<Stretch> FillEvenly(std::span<const Stretch> paragraph, float maxWidth) {
  std::vector<Stretch> lines = FillLines(paragraph, maxWidth);
  while (lines.size() > 1) {
    std::vector<Stretch> narrower = FillLines(paragraph, Widest(lines) - kTolerance);
    if (narrower.size() > lines.size() || Widest(narrower) >= Widest(lines)) break;
    lines = std::move(narrower);
  }
  return lines;
}

std::vector<Stretch> BreakLines(const std::vector<Stretch>& words, float maxWidth) {
  std::vector<Stretch> lines;
  for (auto begin = words.begin(); begin != words.end();) {
    const auto last = std::ranges::find_if(begin, words.end() - 1, &Stretch::endsLine);
    std::ranges::copy(FillEvenly({begin, last + 1}, maxWidth), std::back_inserter(lines));
    begin = last + 1;
  }
  return lines;
}

Vec2 Extent(const std::vector<Stretch>& lines, float lineHeight) {
  return {Widest(lines), 1 + static_cast<float>(lines.size() - 1) * lineHeight};
}

struct Fitted {
  std::vector<Stretch> lines;
  float size = 0;
  Vec2 extent{0};  // At that size.
  bool overflows = false;
};

// Wraps the words at the text's size, then at ever smaller sizes down to the smallest until they
// fit the limit.
Fitted ShrinkToFit(const std::vector<Stretch>& words, const TextFormat& format, Vec2 limit,
                   float smallest) {
  Fitted fitted{.size = format.size};
  for (;; fitted.size = std::max(fitted.size * kShrinkStep, smallest)) {
    const Vec2 room = limit / fitted.size + kTolerance;
    fitted.lines = BreakLines(words, format.wrap ? room.x : kNoLimit);
    const Vec2 extent = Extent(fitted.lines, format.lineHeight);
    fitted.extent = extent * fitted.size;
    fitted.overflows = extent.x > room.x || extent.y > room.y;
    if (!fitted.overflows || fitted.size <= smallest) return fitted;
  }
}

}  // namespace

Vec2 AlignShares(TextAlign align) {
  constexpr Vec2 kShares[] = {{0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, 1},
                              {1, 1},       {0.5f, 0}, {0, 0},    {1, 0}};
  return kShares[static_cast<int>(align)];
}

TextLayout LayOutText(std::string_view utf8, const TextFormat& format, Rect box) {
  TextLayout layout{.size = format.size};
  const StyledText text = StyledText::Parse(utf8);
  if (text.characters.empty() || !(format.size > 0)) return layout;
  const std::vector<ShapedGlyph> glyphs = Shape(text.characters);
  const Vec2 limit = glm::mix(Vec2(kNoLimit), box.Size(), glm::greaterThan(box.Size(), Vec2(0)));
  const float smallest = std::max(format.minSize, format.size / 100);
  std::vector<char> breaks = FindBreaks(text.characters);
  Fitted fitted = ShrinkToFit(FindWords(text.characters, glyphs, breaks), format, limit, smallest);

  // A katakana word cut in two trips a reader up more than a text a little smaller, so the text
  // may shrink up to a tenth further to keep each such word on one line. Where that is not enough,
  // a text much smaller reads worse than a cut word, which Japanese allows: it stays as it was.
  if (format.wrap && JoinKatakana(text.characters, breaks)) {
    const float smallestWhole = std::max(smallest, fitted.size * kKeepWordShrink);
    Fitted whole =
        ShrinkToFit(FindWords(text.characters, glyphs, breaks), format, limit, smallestWhole);
    if (!whole.overflows) fitted = std::move(whole);
  }
  const std::vector<Stretch>& lines = fitted.lines;
  layout.size = fitted.size;
  layout.extent = fitted.extent;
  layout.overflows = fitted.overflows;
  layout.lineCount = static_cast<int>(lines.size());

  const Vec2 share = AlignShares(format.align);
  const Vec2 anchor = box.min + box.Size() * share;
  Vec2 pen{0, anchor.y + layout.extent.y * (1 - share.y) - kBaseLine * layout.size};
  for (const Stretch& line : lines) {
    pen.x = anchor.x - line.width * layout.size * share.x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const ShapedGlyph& glyph = glyphs[i];
      if (!IsBlank(text.characters[glyph.cluster])) {
        layout.glyphs.push_back(
            {glyph.font, glyph.id, pen + glyph.offset * layout.size, text.colors[glyph.cluster]});
      }
      pen.x += glyph.advance * layout.size;
    }
    pen.y -= format.lineHeight * layout.size;
  }
  return layout;
}

bool FontsCover(std::string_view text) {
  return std::ranges::all_of(StyledText::Parse(text).characters, [](char32_t character) {
    return IsBlank(character) || Font::For(character).Has(character);
  });
}

}  // namespace millrace
