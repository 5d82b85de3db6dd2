#pragma once

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace millrace {

class Yaml;

// A vector picture, which lives as long as the run. "Atlas/UI/coin" is the first there is of: the
// entry "coin" of assets/Atlas/UI.yaml, the file assets/Atlas/UI/coin.svg, and the icon "coin" of
// the icon set. A bare name means the atlas "UI".
struct Sprite : Tracked {
  Sprite(std::string path, std::string svg, Vec2 size)
      : path(std::move(path)), svg(std::move(svg)), size(size) {}

  // Null, and not logged, when there is none.
  static const Sprite* Find(std::string_view path);

  // The largest rectangle of its shape in the middle of `area`.
  Rect FittedInto(Rect area) const;

  std::string path;
  std::string svg;
  Vec2 size{0};  // Of its view box.
};

// A sprite as a field of a template: its path, or nothing.
void Read(const Yaml& yaml, const Sprite*& sprite);

}  // namespace millrace
