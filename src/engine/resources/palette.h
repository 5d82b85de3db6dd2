#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"

namespace millrace {

// A colour of assets/palette.yaml; nothing for an unknown name.
std::optional<Color> FindPaletteColor(std::string_view name);
// An unknown name is logged and shows as magenta.
Color PaletteColor(std::string_view name);

}  // namespace millrace
