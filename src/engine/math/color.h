#pragma once

#include <optional>
#include <string_view>

namespace millrace {

// An sRGB colour with straight alpha, each part 0..1. White by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;

  // "rrggbb" or "rrggbbaa", with or without a leading '#'; nothing for any other text.
  static std::optional<Color> FromHex(std::string_view text);
};

inline Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
inline Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
inline Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
inline Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }

}  // namespace millrace
