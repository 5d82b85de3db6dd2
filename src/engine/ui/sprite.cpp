/*
 * Finds vector sprites by path and keeps each result in a global map. On the first use of a path,
 * Load takes the SVG text from the atlas or the icon set and reads the size from its view box,
 * without which the sprite is refused.
 */
#include "engine/ui/sprite.h"

#include <map>

#include "engine/resources/palette.h"
#include "engine/resources/resources.h"
#include "engine/ui/icon_set.h"

namespace millrace {
namespace {

constexpr std::string_view kDefaultAtlas = "Atlas/UI/";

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

std::string WithPaletteColors(std::string svg) {
  // Each round replaces one name wherever it stands, until no name is found. A color of (1, 0,
  // 0.2) becomes #ff0033; its alpha is dropped.
  for (std::string name; !(name = Between(svg, "var(--", ')')).empty();) {
    const Color color = PaletteColor(name) * 255;
    svg = ReplaceAll(svg, "var(--" + name + ")",
                     fmt::format("#{:02x}{:02x}{:02x}", RoundToInt(color.r), RoundToInt(color.g),
                                 RoundToInt(color.b)));
  }
  return svg;
}

std::optional<std::string> FindSvg(const std::string& atlas, std::string name) {
  const Yaml* aliases = Resources::FindYaml(atlas);
  // A file of that very name wins over an alias. An alias may name another file of the atlas or
  // else an icon.
  if (!Resources::Exists(atlas + "/" + name + ".svg")) {
    // Without an alias file the icon set is not asked either, so the name stays unknown.
    if (!aliases) return std::nullopt;
    if (const Yaml* alias = aliases->Find(name)) name = alias->Text();
  }
  const std::optional<std::string> own = Resources::ReadFile(atlas + "/" + name + ".svg");
  return own ? WithPaletteColors(*own) : Global<IconSet>().FindSvg(name);
}

std::optional<Sprite> Load(const std::string& path) {
  // Find has seen to it that there is a slash: "Atlas/UI/coin" splits into "Atlas/UI" and "coin".
  const std::size_t slash = path.rfind('/');
  std::optional<std::string> svg = FindSvg(path.substr(0, slash), path.substr(slash + 1));
  if (!svg) return std::nullopt;
  const auto box = Split(Between(*svg, "viewBox=\"", '"'), ' ');
  // The last two of the four parts are the width and height, so "0 0 24 32" gives 24 by 32. A
  // missing or unreadable part counts as 0, which fails the check below.
  const auto side = [&box](int i) { return box.size() == 4 ? ParseFloat(box[i]).value_or(0) : 0; };
  const Vec2 size(side(2), side(3));
  if (size.x > 0 && size.y > 0) return Sprite{{}, path, std::move(*svg), size};
  Log::Error("The sprite '{}' has no view box", path);
  return std::nullopt;
}

}  // namespace

const Sprite* Sprite::Find(std::string_view path) {
  // Done before the lookup, so that "coin" and "Atlas/UI/coin" share one entry and one pointer.
  if (path.find('/') == path.npos) return Find(fmt::format("{}{}", kDefaultAtlas, path));
  auto& known = Global<KnownSprites>().byPath;
  auto found = known.find(path);
  // A miss is stored too, so its files are not searched for again. Entries of a std::map do not
  // move, so pointers handed out earlier survive this.
  if (found == known.end()) found = known.emplace(path, Load(std::string(path))).first;
  return found->second ? &*found->second : nullptr;
}

// The smaller ratio decides, which keeps the proportions: 20 by 10 in an area of 100 by 100 has
// ratios 5 and 10, and becomes 100 by 50 about the center.
Rect Sprite::FittedInto(Rect area) const {
  const Vec2 ratio = area.Size() / size;
  const Vec2 half = size * std::min(ratio.x, ratio.y) / 2.f;
  return {area.Center() - half, area.Center() + half};
}

void Read(const Yaml& yaml, const Sprite*& sprite) {
  sprite = yaml.Text().empty() ? nullptr : Sprite::Find(yaml.Text());
  if (!sprite && !yaml.Text().empty()) yaml.Fail("there is no sprite '" + yaml.Text() + "'");
}

}  // namespace millrace
