#pragma once

#include "recycle/storage/storage_cursor_state.h"

namespace millrace {

// Packs a park truck's bed in rows and layers. It never goes back to fill a gap.
class FactoryRecycleTruckCargoStorageModule {
 public:
  FactoryRecycleTruckCargoStorageModule(Vec3 cellSize, Vec3 maxSize)
      : cellSize_(cellSize), gridSize_(CellsWithin(maxSize, cellSize)) {}

  // The centre of the place, from the bed's low corner. Nothing when the bed is full.
  std::optional<Vec3> TryAllocate(Vec3 size) {
    const Cells block = CellsToHold(size, cellSize_);
    const auto place = state_.SeekRoom(block, gridSize_);
    if (!place) return std::nullopt;
    state_ = place->After(block);
    return BlockCenter(place->cursor, block, cellSize_);
  }
  void Clear() { state_ = {}; }

 private:
  Vec3 cellSize_;
  Cells gridSize_;
  StorageCursorState state_;
};

}  // namespace millrace
