#pragma once

// Platforms and truck beds are packed in whole cells. Sizes are divided in float on purpose: in
// double, 0.55 / 0.11 would round up to 6 and 2 / 0.2 down to 9.

#include "engine/math/math.h"

namespace millrace {

using Cells = glm::ivec3;

inline constexpr Vec3 kWoodCellSize{0.11f, 0.2f, 0.1f};

// The cells that it takes to hold `size`, and those that fit into it; at least one each way.
inline Cells CellsToHold(Vec3 size, Vec3 cell) {
  return glm::max(Cells(glm::ceil(size / cell)), 1);
}
inline Cells CellsWithin(Vec3 size, Vec3 cell) {
  return glm::max(Cells(glm::floor(size / cell)), 1);
}

inline bool FitsIn(Cells block, Cells room) { return glm::all(glm::lessThanEqual(block, room)); }
inline Vec3 BlockCenter(Cells corner, Cells block, Vec3 cell) {
  return Vec3(2 * corner + block) * cell / 2.f;
}

}  // namespace millrace
