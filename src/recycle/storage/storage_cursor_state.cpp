/*
 * Works out where the next block goes and how the cursor stands after it, on copies, so a caller
 * that drops the result changes nothing.
 */
#include "recycle/storage/storage_cursor_state.h"

namespace millrace {

std::optional<StorageCursorState> StorageCursorState::SeekRoom(Cells block, Cells room) const {
  StorageCursorState next = *this;
  if (next.cursor.x + block.x > room.x) {
    next = {{0, cursor.y, cursor.z + currentRowDepth}, 0, currentLayerHeight};
  }
  // The new layer starts on top of the tallest block so far, with its own row depth and height
  // back at zero.
  if (next.cursor.z + block.z > room.z) next = {{0, cursor.y + currentLayerHeight, 0}, 0, 0};
  if (!FitsIn(next.cursor + block, room)) return std::nullopt;
  return next;
}

StorageCursorState StorageCursorState::After(Cells block) const {
  return {cursor + Cells(block.x, 0, 0), std::max(currentRowDepth, block.z),
          std::max(currentLayerHeight, block.y)};
}

}  // namespace millrace
