/*
 * Turns log sizes into blocks of whole cells and finds each a place, in a recorded gap if one
 * holds it and otherwise at a cursor that moves through the box. TryAllocate looks for room,
 * deepens the box if the caller allows it, notes the state in a handle and only then takes the
 * place. TryRollbackLastAllocation puts the cursor, the gaps and the cell count back from that
 * handle. The count feeds the occupancy ratio and has no say in where a block goes.
 */
#include "recycle/storage/park_wood_storage_planner.h"

namespace millrace {
namespace {

// The first factor is widened, so the whole product is worked out in 64 bits.
std::int64_t Volume(Cells cells) { return std::int64_t{cells.x} * cells.y * cells.z; }

}  // namespace

// The corners may come in either order on each axis. initialDepthCellCount_ reads room_, so room_
// must stay declared before it.
ParkWoodStoragePlanner::ParkWoodStoragePlanner(Vec3 localStartPos, Vec3 localEndPos,
                                               float fixedHeight, Vec3 cellSize)
    : cellSize_(cellSize),
      min_(glm::min(localStartPos, localEndPos)),
      room_(CellsToHold(WithY(glm::abs(localEndPos - localStartPos), fixedHeight), cellSize)),
      initialDepthCellCount_(room_.z) {}

std::optional<ParkWoodStoragePlanner::Allocation> ParkWoodStoragePlanner::TryAllocate(
    Vec3 worldSize, bool allowDepthExpansion) {
  const Cells block = CellsToHold(worldSize, cellSize_);
  if (!HasRoomFor(block) && !(allowDepthExpansion && TryDeepenFor(block))) return std::nullopt;

  AllocationHandle handle;
  handle.beforeState = state_;
  handle.beforeGapCount = GapCount();
  handle.beforeGapVersion = gapVersion_;
  handle.gapIndex = FindGap(block);
  if (handle.IsGapPlacement()) handle.gapBefore = gapSlotList_[handle.gapIndex];

  const Cells corner =
      handle.IsGapPlacement() ? TakeFromGap(handle.gapIndex, block) : TakeAtCursor(block);
  handle.afterState = state_;
  handle.afterGapVersion = gapVersion_;
  handle.occupiedCellCount = Volume(block);
  occupiedCellCount_ += handle.occupiedCellCount;
  return Allocation{min_ + BlockCenter(corner, block, cellSize_), handle};
}

bool ParkWoodStoragePlanner::CanAllocate(Vec3 worldSize) const {
  return HasRoomFor(CellsToHold(worldSize, cellSize_));
}

bool ParkWoodStoragePlanner::TryRollbackLastAllocation(const AllocationHandle& handle) {
  // Both marks are needed: a placement in a gap leaves the cursor as it was, and one at the cursor
  // that leaves no gap behind it keeps the version.
  if (!handle.IsValid() || state_ != handle.afterState || gapVersion_ != handle.afterGapVersion) {
    return false;
  }
  state_ = handle.beforeState;
  if (!handle.IsGapPlacement()) {
    // A cursor placement adds at most one gap, at the back, so cutting the list to its old length
    // removes it.
    gapSlotList_.resize(std::min(GapCount(), handle.beforeGapCount));
  } else if (GapCount() < handle.beforeGapCount) {
    gapSlotList_.insert(gapSlotList_.begin() + std::min(handle.gapIndex, GapCount()),
                        handle.gapBefore);
  } else {
    gapSlotList_[handle.gapIndex] = handle.gapBefore;
  }
  gapVersion_ = handle.beforeGapVersion;
  RemoveOccupiedCellCount(handle.occupiedCellCount);
  return true;
}

void ParkWoodStoragePlanner::Clear() {
  room_.z = initialDepthCellCount_;
  state_ = {};
  gapSlotList_.clear();
  ++gapVersion_;
  occupiedCellCount_ = 0;
}

float ParkWoodStoragePlanner::GetApproxOccupancyRatio() const {
  return Clamp01(static_cast<float>(occupiedCellCount_) / static_cast<float>(Volume(room_)));
}

void ParkWoodStoragePlanner::RemoveApproxOccupied(Vec3 worldSize) {
  RemoveOccupiedCellCount(Volume(CellsToHold(worldSize, cellSize_)));
}

void ParkWoodStoragePlanner::RemoveOccupiedCellCount(std::int64_t count) {
  occupiedCellCount_ = std::max<std::int64_t>(occupiedCellCount_ - count, 0);
}

bool ParkWoodStoragePlanner::IsAreaFree(Cells start, Cells size) const {
  return FitsIn(Cells(0), start) && FitsIn(start + size, room_);
}

int ParkWoodStoragePlanner::FindGap(Cells block) const {
  for (int i = 0; i < GapCount(); ++i) {
    if (FitsIn(block, gapSlotList_[i].size)) return i;
  }
  return -1;
}

bool ParkWoodStoragePlanner::HasRoomFor(Cells block) const {
  return FindGap(block) >= 0 || state_.SeekRoom(block, room_);
}

// One step makes room for a whole new row, so a block that still has no place lacks width or
// height, and no further step would help.
bool ParkWoodStoragePlanner::TryDeepenFor(Cells block) {
  // On a platform made 6 cells deep, a block 2 deep adds 6 cells and a block 8 deep adds 8.
  const Cells deeper = room_ + Cells(0, 0, std::max(initialDepthCellCount_, block.z));
  if (!state_.SeekRoom(block, deeper)) return false;
  room_ = deeper;
  return true;
}

Cells ParkWoodStoragePlanner::TakeFromGap(int gapIndex, Cells block) {
  GapSlot& gap = gapSlotList_[gapIndex];
  const Cells corner = gap.start;
  gap.start.z += block.z;
  gap.size.z -= block.z;
  if (gap.size.z <= 0) gapSlotList_.erase(gapSlotList_.begin() + gapIndex);
  ++gapVersion_;
  return corner;
}

Cells ParkWoodStoragePlanner::TakeAtCursor(Cells block) {
  // TryAllocate comes here only when no gap holds the block and SeekRoom has succeeded for this
  // room, so the result is read without a test.
  const StorageCursorState place = *state_.SeekRoom(block, room_);
  state_ = place.After(block);
  // A block 3 deep in a row 5 deep leaves a gap of 2 behind it. Once the list is full, such spare
  // depth goes unrecorded.
  const int spareDepth = state_.currentRowDepth - block.z;
  if (spareDepth > 0 && GapCount() < MAX_GAP_SLOT_COUNT) {
    gapSlotList_.push_back({place.cursor + Cells(0, 0, block.z), {block.x, block.y, spareDepth}});
    ++gapVersion_;
  }
  return place.cursor;
}

}  // namespace millrace
