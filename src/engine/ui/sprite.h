#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace millrace {

// A vector picture, which lives as long as the run. "Atlas/UI/coin" is the first there is of: the
// file assets/Atlas/UI/coin.svg, what assets/Atlas/UI.yaml names for "coin", and the icon "coin" of
// the icon set. A bare name means the atlas "UI".
struct Sprite {
  // Null, and not logged, when there is none.
  static const Sprite* Find(std::string_view path);

  std::string path;
  std::string svg;
  Vec2 size{0};  // Of its view box.
};

}  // namespace millrace
