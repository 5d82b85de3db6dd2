/*
 * Splits UTF-8 text with color tags into characters and a parallel list with one color for each.
 * The helpers take what they recognise off the front of the text, and a stack of open colors lets
 * tags nest.
 */
#include "engine/text/styled_text.h"

#include <bit>

#include "engine/resources/palette.h"

namespace millrace {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr char32_t kReplacement = 0xFFFD;

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length: 0xC3 0xA9 has two, and 3 << 6 | 0x29 is U+00E9. A single one
  // marks a stray continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not taken, so it can begin the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

std::optional<Color> TakeOpenTag(std::string_view& text) {
  if (!text.starts_with(kOpenTag)) return std::nullopt;
  const std::size_t end = text.find('>');
  if (end == text.npos) return std::nullopt;
  const std::string_view name = text.substr(kOpenTag.size(), end - kOpenTag.size());
  std::optional<Color> color = Color::FromHex(name);
  if (!color) color = FindPaletteColor(name);
  // An unknown color leaves the tag in place, to be shown as plain text.
  if (color) text.remove_prefix(end + 1);
  return color;
}

}  // namespace

StyledText StyledText::Parse(std::string_view utf8) {
  StyledText text;
  std::vector<Color> open;
  while (!utf8.empty()) {
    if (const std::optional<Color> color = TakeOpenTag(utf8)) {
      open.push_back(*color);
    } else if (!open.empty() && utf8.starts_with(kCloseTag)) {
      utf8.remove_prefix(kCloseTag.size());
      open.pop_back();
    } else {
      text.characters += TakeCharacter(utf8);
      text.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    }
  }
  return text;
}

}  // namespace millrace
