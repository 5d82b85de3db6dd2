#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/resources/yaml.h"

namespace millrace {

// One copy that a `repeat` asks for.
struct Placement {
  // Where the copy stands when its own `pos` is `offset`. Its own rotation and scale apply first:
  // `rotation * own` and `scale * own`.
  Vec3 PositionFor(Vec3 offset) const {
    return position + (turnsOffset ? rotation * offset : offset);
  }

  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  float scale = 1;
  bool turnsOffset = false;
  // "i" and the copy's entry of `each`.
  std::vector<Yaml::Entry> parameters;
  // The repeated map with those filled in, and without its `repeat` key.
  Yaml content;
};

// The copies of a node or a model part, as docs/content.md describes them. A map with no `repeat`
// key gives one copy that stays where it is.
std::vector<Placement> ExpandRepeat(const Yaml& repeated);

}  // namespace millrace
