/*
 * Resolves a sprite path to SVG text and a size, and keeps the outcome for the rest of the run.
 * Find is the way in: on a path's first use it calls Load, which looks up the atlas entry, fills
 * in the colours and reads the view box.
 */
#include "engine/ui/graphics/sprite.h"

#include <map>

#include "engine/resources/palette.h"
#include "engine/resources/resources.h"
#include "engine/ui/graphics/icon_set.h"

namespace millrace {
namespace {

constexpr std::string_view kDefaultAtlas = "Atlas/UI/";

// Holds failures too, as nullopt, so a missing sprite is searched for once. A map never moves its
// elements, which keeps the pointers given out by Find valid as it grows.
struct KnownSprites {
  std::map<std::string, std::optional<Sprite>, std::less<>> byPath;
};

// What lies between `open` and the next `close`; empty when there is no such place.
std::string_view Between(std::string_view text, std::string_view open, char close) {
  const std::size_t at = text.find(open);
  if (at == text.npos) return {};
  text.remove_prefix(at + open.size());
  const std::size_t end = text.find(close);
  return end == text.npos ? std::string_view() : text.substr(0, end);
}

// A palette colour as SVG writes it; any other text stays as it is.
std::string SvgValue(const std::string& text) {
  // Alpha is dropped: (1, 0, 0.2) becomes #ff0033.
  const std::optional<Color> color = FindPaletteColor(text);
  if (!color) return text;
  return fmt::format("#{:02x}{:02x}{:02x}", RoundToInt(color->r * 255), RoundToInt(color->g * 255),
                     RoundToInt(color->b * 255));
}

// The entry's own values go in first, so they win over palette colours of the same name.
std::string FillVariables(std::string svg, const Yaml* with) {
  if (with) {
    for (const auto& [name, value] : with->Entries()) {
      svg = ReplaceAll(svg, "var(--" + name + ")", SvgValue(value.Text()));
    }
  }
  // The name is copied because Between returns a view into `svg`, which the body replaces. An
  // unknown name is replaced by its bare text, so the loop still ends.
  for (std::string name; !(name = Between(svg, "var(--", ')')).empty();) {
    if (!FindPaletteColor(name)) Log::Error("A sprite has the unknown variable '{}'", name);
    svg = ReplaceAll(svg, "var(--" + name + ")", SvgValue(name));
  }
  return svg;
}

std::optional<std::string> FindSvg(const std::string& atlas, std::string name) {
  const Yaml* entries = Resources::FindYaml(atlas);
  const Yaml* entry = entries ? entries->Find(name) : nullptr;
  // Another name for an entry.
  if (entry && entry->IsScalar() && entries->Find(entry->Text())) {
    entry = entries->Find(entry->Text());
  }
  // A map names its picture under "use" and its variables under "with"; a scalar is the name
  // itself.
  const Yaml* with = entry && entry->IsMap() ? &entry->At("with") : nullptr;
  if (entry) name = (with ? entry->At("use") : *entry).Text();

  if (const auto own = Resources::ReadFile(atlas + "/" + name + ".svg")) {
    return FillVariables(*own, with);
  }
  // Only an atlas that has a YAML file falls back to the icons.
  return entries ? Global<IconSet>().FindSvg(name) : std::nullopt;
}

std::optional<Sprite> Load(const std::string& path) {
  // Find has made sure of a slash: "Atlas/UI/coin" splits into "Atlas/UI" and "coin".
  const std::size_t slash = path.rfind('/');
  std::optional<std::string> svg = FindSvg(path.substr(0, slash), path.substr(slash + 1));
  if (!svg) return std::nullopt;
  const auto box = Split(Between(*svg, "viewBox=\"", '"'), ' ');
  // Anything but four numbers counts as 0 and is refused below, since FittedInto divides by the
  // size.
  const auto side = [&box](int i) { return box.size() == 4 ? ParseFloat(box[i]).value_or(0) : 0; };
  const Vec2 size(side(2), side(3));
  if (size.x > 0 && size.y > 0) return Sprite(path, std::move(*svg), size);
  Log::Error("The sprite '{}' has no view box", path);
  return std::nullopt;
}

}  // namespace

const Sprite* Sprite::Find(std::string_view path) {
  // Both spellings of a name thus share one cached sprite.
  if (path.find('/') == path.npos) return Find(fmt::format("{}{}", kDefaultAtlas, path));
  auto& known = Global<KnownSprites>().byPath;
  auto found = known.find(path);
  if (found == known.end()) found = known.emplace(path, Load(std::string(path))).first;
  return found->second ? &*found->second : nullptr;
}

Rect Sprite::FittedInto(Rect area) const {
  // A 32 by 32 sprite in 200 by 100 has ratios 6.25 and 3.125; the smaller gives 100 by 100.
  const Vec2 ratio = area.Size() / size;
  const Vec2 half = size * std::min(ratio.x, ratio.y) / 2.f;
  return {area.Center() - half, area.Center() + half};
}

void Read(const Yaml& yaml, const Sprite*& sprite) {
  sprite = yaml.Text().empty() ? nullptr : Sprite::Find(yaml.Text());
  if (!sprite && !yaml.Text().empty()) yaml.Fail("there is no sprite '" + yaml.Text() + "'");
}

}  // namespace millrace
