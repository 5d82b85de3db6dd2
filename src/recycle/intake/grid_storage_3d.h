#pragma once

#include <optional>
#include <vector>

#include "recycle/storage/cells.h"

namespace millrace {

// A truck bed for a mixed load. Each piece gets the lowest free place, then the one furthest back,
// so small pieces fill the holes between large ones. Nothing is ever taken out.
class GridStorage3D {
 public:
  GridStorage3D(Vec3 cellSize, Vec3 maxWorldSize);

  // The centre of the place, from the bed's low corner. Nothing when there is none.
  std::optional<Vec3> TryAllocate(Vec3 worldSize);

 private:
  int IndexOf(Cells cell) const { return (cell.y * gridSize_.z + cell.z) * gridSize_.x + cell.x; }

  Vec3 cellSize_;
  Cells gridSize_;
  std::vector<bool> occupied_;
};

}  // namespace millrace
