/*
 * Packs boxes of mixed size into a grid of cells by first fit: it scans for the first corner where
 * the whole block is free, marks its cells and returns its centre.
 */
#include "recycle/intake/grid_storage_3d.h"

namespace millrace {
namespace {

// The first cell below `count` that passes the test: x runs fastest, then z, then y.
template <class Test>
std::optional<Cells> FindCell(Cells count, Test test) {
  for (int y = 0; y < count.y; ++y) {
    for (int z = 0; z < count.z; ++z) {
      for (int x = 0; x < count.x; ++x) {
        if (test(Cells(x, y, z))) return Cells(x, y, z);
      }
    }
  }
  return std::nullopt;
}

}  // namespace

GridStorage3D::GridStorage3D(Vec3 cellSize, Vec3 maxWorldSize)
    : cellSize_(cellSize),
      gridSize_(CellsWithin(maxWorldSize, cellSize)),
      occupied_(gridSize_.x * gridSize_.y * gridSize_.z) {}

std::optional<Vec3> GridStorage3D::TryAllocate(Vec3 worldSize) {
  const Cells block = CellsToHold(worldSize, cellSize_);
  // Counts the possible corners: a block 2 wide in a grid 5 wide has 4, from 0 to 3. A block
  // larger than the grid has none, so nothing is found.
  const auto corner = FindCell(gridSize_ - block + 1, [&](Cells start) {
    return !FindCell(block, [&](Cells cell) -> bool { return occupied_[IndexOf(start + cell)]; });
  });
  if (!corner) return std::nullopt;

  for (int y = 0; y < block.y; ++y) {
    for (int z = 0; z < block.z; ++z) {
      // Cells along x are adjacent in IndexOf, so each row is filled in one run.
      std::fill_n(occupied_.begin() + IndexOf(*corner + Cells(0, y, z)), block.x, true);
    }
  }
  return BlockCenter(*corner, block, cellSize_);
}

}  // namespace millrace
