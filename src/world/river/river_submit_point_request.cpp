/*
 * Looks for the pair of bank and water points with the lowest score, a little at a time.
 * ProcessRequest goes through the areas, and each step either picks the next cell of a ring or
 * tries points of the open cell. The cursor keeps the place between calls, and the best score
 * carries over from area to area, so a good early find cuts the later search short. Each step
 * draws on a budget shared with other searches.
 */
#include "world/river/river_submit_point_request.h"

#include "world/logs/factory_drop_wood_proxy.h"
#include "world/river/river_submit_area_mono.h"

namespace millrace {
namespace {

// Added to a squared distance, so a long throw wins only when the other pair's squared walk is
// greater by more than this, about 316 units from a standing start.
constexpr float kLastResortPenalty = 100'000;

// From a water point to where a bank is looked for.
float SearchDistance(const RiverSubmitAreaMono& area) {
  return area.WaterTargetInset() + area.BankOffset();
}

// From there to the walkable ground, at most.
float NavSearchDistance(const RiverSubmitAreaMono& area) {
  return area.BankOffset() + area.SampleStep() + 2;
}

Vec3 GetBankSearchPoint(const RiverSubmitAreaMono& area, Vec3 water, Vec3 origin) {
  const Vec3 toWorker = Flat(origin - water);
  const float distance = Length(toWorker);
  // Steps from the water towards the worker. A worker right above the water gives no direction, so
  // a fixed one stands in and nothing is divided by a length near zero.
  return water + (distance > 0.01f ? toWorker / distance : kRight) * SearchDistance(area);
}

// The lower, the better.
float CalculateSubmitScore(Vec3 origin, RiverSubmitPoint pair) {
  const bool longThrow = Length(Flat(pair.movePos - pair.throwTargetPos)) >
                         RiverSubmitPointRequest::HIGH_PRIORITY_RIVER_DISTANCE;
  return SqrDistance(origin, pair.movePos) + (longThrow ? kLastResortPenalty : 0);
}

// Ring 0 is the single cell at the origin; ring 1 has 8 cells and ring 2 has 16.
int CellCount(int ring) { return std::max(1, 8 * ring); }

// The ring's lower row, its upper row, and then what is left of its left and right columns.
glm::ivec2 RingCellOffset(int ring, int index) {
  // In ring 1 a row is 3 cells: indices 0 to 2 give the lower row, 3 to 5 the upper one, 6 gives
  // (-1, 0) and 7 gives (1, 0). Ring 0 returns from the row case, so its negative column length is
  // never used.
  const int row = 2 * ring + 1;
  if (index < 2 * row) return {index % row - ring, index < row ? -ring : ring};
  index -= 2 * row;
  const int column = row - 2;
  return {index < column ? -ring : ring, index % column - ring + 1};
}

}  // namespace

void RiverSubmitPointRequest::Cancel() {
  if (isDone_) return;
  isCancelled_ = true;
  SetResult(std::nullopt);
}

void RiverSubmitPointRequest::SetResult(std::optional<RiverSubmitPoint> point) {
  best_ = point;
  isDone_ = true;
}

void RiverSubmitPointRequest::ProcessRequest(std::span<RiverAreaCache> areas,
                                             RiverSearchBudget& budget) {
  while (!isDone_ && !budget.IsSpent()) {
    if (cacheIndex_ >= areas.size()) return SetResult(best_);
    const Step step = StepArea(areas[cacheIndex_], budget);
    if (step == Step::OutOfBudget) return;
    if (step == Step::AreaDone) {
      ++cacheIndex_;
      // Rings and cells belong to one area's grid, so the next area starts again from ring 0.
      cursor_ = {};
    }
  }
}

RiverSubmitPointRequest::Step RiverSubmitPointRequest::StepArea(RiverAreaCache& cache,
                                                                RiverSearchBudget& budget) {
  const RiverSubmitAreaMono* area = cache.UsableArea();
  if (!area) return Step::AreaDone;
  cache.RefreshWaterPointCache();
  return cursor_.openCell ? ProcessCurrentCellPoints(cache, *area, budget.points)
                          : TryBeginCellSearch(cache, *area, budget.cells);
}

RiverSubmitPointRequest::Step RiverSubmitPointRequest::TryBeginCellSearch(
    const RiverAreaCache& cache, const RiverSubmitAreaMono& area, int& cellBudget) {
  if (cellBudget <= 0) return Step::OutOfBudget;
  const Cell origin = cache.GetCellCoord(originPos_);
  if (cursor_.ring > cache.GetMaxSearchRing(origin)) return Step::AreaDone;
  // Later rings lie farther out still, so once one ring cannot improve the result, the whole area
  // is done.
  if (!CouldImprove(area, cache.GetRingDistance(originPos_, cursor_.ring))) return Step::AreaDone;

  --cellBudget;
  const Cell cell = origin + RingCellOffset(cursor_.ring, cursor_.cellInRing);
  // The cursor moves on before the cell is opened, so the search continues with the next cell once
  // this one's points are used up. Cells without water cost budget too.
  if (++cursor_.cellInRing == CellCount(cursor_.ring)) {
    ++cursor_.ring;
    cursor_.cellInRing = 0;
  }
  if (!cache.WaterPoints(cell).empty() &&
      CouldImprove(area, cache.GetCellDistance(originPos_, cell))) {
    cursor_.openCell = cell;
    cursor_.pointInCell = 0;
  }
  return Step::Continue;
}

RiverSubmitPointRequest::Step RiverSubmitPointRequest::ProcessCurrentCellPoints(
    const RiverAreaCache& cache, const RiverSubmitAreaMono& area, int& pointBudget) {
  // The points are looked up afresh on each call because a refresh may have rebuilt the grid. A
  // cell that lost its water gives an empty span and is simply closed.
  const std::span<const Vec3> points = cache.WaterPoints(*cursor_.openCell);
  for (; cursor_.pointInCell < points.size(); ++cursor_.pointInCell) {
    if (pointBudget <= 0) return Step::OutOfBudget;
    --pointBudget;
    TryWaterPoint(area, points[cursor_.pointInCell]);
  }
  cursor_.openCell.reset();
  return Step::Continue;
}

void RiverSubmitPointRequest::TryWaterPoint(const RiverSubmitAreaMono& area, Vec3 water) {
  if (!CouldImprove(area, Length(Flat(originPos_ - water)))) return;
  const std::optional<Vec3> stand = FactoryDropWoodProxy::TryGetNearestPointOnNavmesh(
      GetBankSearchPoint(area, water, originPos_), NavSearchDistance(area));
  // Walkable ground within the area's outline, such as a bridge, is no bank to stand on.
  if (!stand || area.ContainsWorldPoint(*stand)) return;

  const RiverSubmitPoint pair{*stand, water};
  const float score = CalculateSubmitScore(originPos_, pair);
  if (score >= bestScore_) return;
  bestScore_ = score;
  best_ = pair;
}

bool RiverSubmitPointRequest::CouldImprove(const RiverSubmitAreaMono& area,
                                           float waterDistance) const {
  // The stand point is at most both search distances away from the water. With the default
  // settings these are 2.3 and 5, so water 10 away means a walk of at least 2.7, and it is passed
  // over once the best score is 7.29 or less.
  const float shortestWalk =
      std::max(0.f, waterDistance - SearchDistance(area) - NavSearchDistance(area));
  return shortestWalk * shortestWalk < bestScore_;
}

}  // namespace millrace
