/*
 * Samples an area's water into a grid of world points, so that a search can visit cells from near
 * to far and stop early. A refresh fills the grid and the bounds of its filled cells, and the
 * lookups then read both. Ask UsableArea before each refresh, since the refresh uses the area
 * without testing it.
 */
#include "world/river/river_area_cache.h"

#include <limits>

#include "world/logs/factory_drop_wood_proxy.h"
#include "world/river/river_submit_area_mono.h"

namespace millrace {
namespace {

bool IsPointWalkable(Vec3 point, float within) {
  const auto ground = FactoryDropWoodProxy::TryGetNearestPointOnNavmesh(
      point, std::numeric_limits<float>::infinity());
  // The search above has no range limit because only the flat distance counts, however high the
  // ground lies over the water.
  return ground && Length(Flat(*ground - point)) <= within;
}

}  // namespace

RiverAreaCache::RiverAreaCache(RiverSubmitAreaMono* area) : area_(area) {}

const RiverSubmitAreaMono* RiverAreaCache::UsableArea() const {
  return area_ && area_->IsRunning() ? area_.Get() : nullptr;
}

void RiverAreaCache::RefreshWaterPointCache() {
  const RiverSubmitAreaMono& area = *area_;
  // The stored version starts at -1 and the area's at 0, so the first call samples. It is stored
  // before the outline is tested, so an outline that is no polygon leaves the grid empty until the
  // next edit.
  if (std::exchange(configVersion_, area.ConfigVersion()) == area.ConfigVersion()) return;
  const float step = area.SampleStep();
  gridCellSize_ = std::max(2 * step, MIN_GRID_CELL_SIZE);
  waterPointGrid_.clear();
  if (!area.HasValidPolygon()) return;

  const Rect box = area.GetLocalBounds();
  for (float x = box.min.x; x <= box.max.x; x += step) {
    for (float z = box.min.y; z <= box.max.y; z += step) {
      if (!area.ContainsLocalPoint({x, z})) continue;
      const Vec3 point = area.GetWorldPoint({x, z});
      if (!IsPointWalkable(point, area.BridgeWalkableRejectDistance())) AddWaterPointToGrid(point);
    }
  }
}

void RiverAreaCache::AddWaterPointToGrid(Vec3 point) {
  const Cell cell = GetCellCoord(point);
  // HasWater must be asked before the point goes in: the first point after a clear replaces the
  // old bounds instead of widening them.
  minCell_ = HasWater() ? glm::min(minCell_, cell) : cell;
  maxCell_ = HasWater() ? glm::max(maxCell_, cell) : cell;
  waterPointGrid_[{cell.x, cell.y}].push_back(point);
}

std::span<const Vec3> RiverAreaCache::WaterPoints(Cell cell) const {
  const auto found = waterPointGrid_.find({cell.x, cell.y});
  return found == waterPointGrid_.end() ? std::span<const Vec3>() : found->second;
}

RiverAreaCache::Cell RiverAreaCache::GetCellCoord(Vec3 point) const {
  return {FloorToInt(point.x / gridCellSize_), FloorToInt(point.z / gridCellSize_)};
}

int RiverAreaCache::GetMaxSearchRing(Cell origin) const {
  if (!HasWater()) return -1;
  // With the origin at (0, 0) and water from cell (2, -1) to (5, 3), the larger offsets are (5,
  // 3), so ring 5 is the last.
  const Cell farthest = glm::max(glm::abs(origin - minCell_), glm::abs(origin - maxCell_));
  return std::max(farthest.x, farthest.y);
}

float RiverAreaCache::GetCellDistance(Vec3 point, Cell cell) const {
  const Vec2 flat{point.x, point.z};
  const Vec2 corner = Vec2(cell) * gridCellSize_;
  return glm::distance(flat, glm::clamp(flat, corner, corner + gridCellSize_));
}

// No cell of the ring is nearer than this. With cells of 3, the point (1, 1) is 1 away from ring 1
// and 4 away from ring 2.
float RiverAreaCache::GetRingDistance(Vec3 point, int ring) const {
  const Cell origin = GetCellCoord(point);
  // The nearest cell of a ring lies straight out along an axis.
  return std::min({GetCellDistance(point, origin + Cell(ring, 0)),
                   GetCellDistance(point, origin - Cell(ring, 0)),
                   GetCellDistance(point, origin + Cell(0, ring)),
                   GetCellDistance(point, origin - Cell(0, ring))});
}

}  // namespace millrace
