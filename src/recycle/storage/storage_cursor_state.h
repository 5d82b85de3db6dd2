#pragma once

#include <optional>

#include "recycle/storage/cells.h"

namespace millrace {

// Where a stack goes on when it is built as by hand: side by side along x, row behind row along z,
// and layer on layer.
struct StorageCursorState {
  // This cursor, moved to a new row or layer if the block needs one. Nothing when there is no room.
  std::optional<StorageCursorState> SeekRoom(Cells block, Cells room) const;
  // The cursor once the block lies at it.
  StorageCursorState After(Cells block) const;

  bool operator==(const StorageCursorState&) const = default;

  Cells cursor{0};
  int currentRowDepth = 0;
  int currentLayerHeight = 0;
};

}  // namespace millrace
