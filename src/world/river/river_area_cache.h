#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace millrace {

class RiverSubmitAreaMono;

// The open water of one submit area, sampled into points and sorted into square cells on the ground
// plane. A cell's y is the world's z.
class RiverAreaCache {
 public:
  using Cell = glm::ivec2;

  static constexpr float MIN_GRID_CELL_SIZE = 2;

  explicit RiverAreaCache(RiverSubmitAreaMono* area);

  // Null while the area is gone, hidden or disabled.
  const RiverSubmitAreaMono* UsableArea() const;
  // Samples the area again if it has been edited. Points under bridges are left out.
  void RefreshWaterPointCache();

  bool HasWater() const { return !waterPointGrid_.empty(); }
  // Empty for a cell without water.
  std::span<const Vec3> WaterPoints(Cell cell) const;
  Cell GetCellCoord(Vec3 point) const;
  // The ring round `origin` that takes in the last of the water; -1 when there is none.
  int GetMaxSearchRing(Cell origin) const;
  // On the ground plane; 0 inside the cell.
  float GetCellDistance(Vec3 point, Cell cell) const;
  // To the nearest cell of that ring round the point's own cell.
  float GetRingDistance(Vec3 point, int ring) const;

 private:
  void AddWaterPointToGrid(Vec3 point);

  Handle<RiverSubmitAreaMono> area_;
  int configVersion_ = -1;
  float gridCellSize_ = MIN_GRID_CELL_SIZE;
  Cell minCell_{0};
  Cell maxCell_{0};
  std::map<std::pair<int, int>, std::vector<Vec3>> waterPointGrid_;
};

}  // namespace millrace
