/*
 * Turns hexadecimal text into four channels by way of one packed 32-bit number.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cstdint>

namespace millrace {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "12g456" is refused here.
  if (std::from_chars(text.data(), end, rgba, 16).ptr != end) return std::nullopt;
  // Six digits mean opaque.
  if (text.size() == 6) rgba = rgba << 8 | 0xff;
  const auto part = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
  return Color{part(24), part(16), part(8), part(0)};
}

}  // namespace millrace
