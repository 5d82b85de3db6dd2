#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace millrace {

// A text as characters, with its colour tags taken out.
struct StyledText {
  // Malformed UTF-8 becomes U+FFFD; a tag that names no colour stays as text.
  static StyledText Parse(std::string_view utf8);

  std::u32string characters;
  std::vector<std::optional<Color>> colors;  // One for each character.
};

}  // namespace millrace
