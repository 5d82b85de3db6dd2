/*
 * Looks colours up by name in a map built from the hex values of the palette document. Resources
 * keeps the map after the first successful build.
 */
#include "engine/resources/palette.h"

#include <map>

#include "engine/resources/resources.h"

namespace millrace {
namespace {

using Palette = std::map<std::string, Color, std::less<>>;

std::shared_ptr<Palette> BuildPalette(const Yaml& yaml) {
  auto palette = std::make_shared<Palette>();
  for (const auto& [name, value] : yaml.Entries()) {
    const std::optional<Color> color = Color::FromHex(value.Text());
    // Throws out of the build, so one bad value leaves the whole palette missing: Load logs it and
    // lookups find nothing.
    if (!color) value.Fail("expected six or eight hex digits");
    palette->emplace(name, *color);
  }
  return palette;
}

}  // namespace

std::optional<Color> FindPaletteColor(std::string_view name) {
  const auto palette = Resources::Load<Palette>("palette", BuildPalette);
  if (!palette) return std::nullopt;
  const auto found = palette->find(name);
  return found == palette->end() ? std::nullopt : std::optional(found->second);
}

Color PaletteColor(std::string_view name) {
  if (const std::optional<Color> color = FindPaletteColor(name)) return *color;
  Log::Error("The palette has no colour '{}'", name);
  return {1, 0, 1};
}

}  // namespace millrace
