#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "recycle/storage/storage_cursor_state.h"

namespace millrace {

// Decides where each log lies on the park's platform. It stacks them in rows and layers, and gives
// the gap behind a short log to a later one that fits. It keeps no grid, so only the latest
// placement can be undone. Positions are in the space of the two corners.
class ParkWoodStoragePlanner {
 public:
  static constexpr int MAX_GAP_SLOT_COUNT = 32;

  struct GapSlot {
    Cells start{0};
    Cells size{0};
  };

  // All that it takes to undo one placement.
  struct AllocationHandle {
    bool IsValid() const { return occupiedCellCount > 0; }
    bool IsGapPlacement() const { return gapIndex >= 0; }

    StorageCursorState beforeState;
    StorageCursorState afterState;
    std::int64_t occupiedCellCount = 0;
    int beforeGapCount = 0;
    int beforeGapVersion = 0;
    int afterGapVersion = 0;
    int gapIndex = -1;
    GapSlot gapBefore;
  };

  struct Allocation {
    Vec3 localPos;  // The centre of its cells.
    AllocationHandle handle;
  };

  // The corners give width and depth, but not the height.
  ParkWoodStoragePlanner(Vec3 localStartPos, Vec3 localEndPos, float fixedHeight, Vec3 cellSize);

  // Nothing, and no change, when there is no room.
  std::optional<Allocation> TryAllocate(Vec3 worldSize, bool allowDepthExpansion = false);
  bool CanAllocate(Vec3 worldSize) const;
  // False, and no change, unless that placement is the latest change.
  bool TryRollbackLastAllocation(const AllocationHandle& handle);

  // Rounds up to whole cells each time.
  void AppendDepth(float addedDepth) { AppendDepthByCellCount(DepthInCells(addedDepth)); }
  void AppendDepthByCellCount(int cells) { room_.z += std::max(cells, 0); }
  // To exactly the cells that a new planner of that depth would have. It never shrinks.
  void GrowToDepth(float depth) { AppendDepthByCellCount(DepthInCells(depth) - room_.z); }

  // Empty, and as deep as it was made.
  void Clear();
  float GetApproxOccupancyRatio() const;
  // These two change the ratio, but free no place.
  void RemoveApproxOccupied(Vec3 worldSize);
  void RemoveOccupiedCellCount(std::int64_t count);
  // Whether the block lies inside the box.
  bool IsAreaFree(Cells start, Cells size) const;

 private:
  int DepthInCells(float depth) const { return CellsToHold(Vec3(depth), cellSize_).z; }
  int GapCount() const { return static_cast<int>(gapSlotList_.size()); }
  // The first gap that holds the block, or -1.
  int FindGap(Cells block) const;
  bool HasRoomFor(Cells block) const;
  bool TryDeepenFor(Cells block);
  // Each gives the block's low corner.
  Cells TakeFromGap(int gapIndex, Cells block);
  Cells TakeAtCursor(Cells block);

  Vec3 cellSize_;
  Vec3 min_;
  Cells room_;
  int initialDepthCellCount_;
  StorageCursorState state_;
  std::vector<GapSlot> gapSlotList_;  // Oldest first.
  int gapVersion_ = 0;                // Rises with every change of the gaps.
  std::int64_t occupiedCellCount_ = 0;
};

}  // namespace millrace
