#pragma once

#include <limits>
#include <optional>
#include <span>

#include "world/river/river_area_cache.h"

namespace millrace {

struct RiverSubmitPoint {
  Vec3 movePos = kZero;         // On the bank.
  Vec3 throwTargetPos = kZero;  // On the water.
};

// What all searches together may still look at in this frame.
struct RiverSearchBudget {
  int cells = 0;
  int points = 0;

  bool IsSpent() const { return cells <= 0 && points <= 0; }
};

// One worker's search for the nearest place to throw from. It walks each area's cells in rings
// round the worker, passes over whatever cannot beat the best pair so far, and can pause anywhere.
class RiverSubmitPointRequest {
 public:
  // A stand point farther than this from its water point is a last resort.
  static constexpr float HIGH_PRIORITY_RIVER_DISTANCE = 3;

  explicit RiverSubmitPointRequest(Vec3 originPos) : originPos_(originPos) {}

  bool IsDone() const { return isDone_; }
  bool IsCancelled() const { return isCancelled_; }
  bool HasPoint() const { return isDone_ && best_; }
  // The best pair so far.
  RiverSubmitPoint SubmitPoint() const { return best_.value_or(RiverSubmitPoint{}); }

  // Searches on until it is done or has used up the budget. `areas` must be the same every time.
  void ProcessRequest(std::span<RiverAreaCache> areas, RiverSearchBudget& budget);
  // Does nothing once it is done.
  void Cancel();
  // Ends it with that answer.
  void SetResult(std::optional<RiverSubmitPoint> point);

 private:
  using Cell = RiverAreaCache::Cell;

  // How far the search has come in the current area.
  struct Cursor {
    int ring = 0;
    int cellInRing = 0;
    std::optional<Cell> openCell;
    std::size_t pointInCell = 0;
  };

  enum class Step { Continue, OutOfBudget, AreaDone };

  Step StepArea(RiverAreaCache& cache, RiverSearchBudget& budget);
  Step TryBeginCellSearch(const RiverAreaCache& cache, const RiverSubmitAreaMono& area,
                          int& cellBudget);
  Step ProcessCurrentCellPoints(const RiverAreaCache& cache, const RiverSubmitAreaMono& area,
                                int& pointBudget);
  void TryWaterPoint(const RiverSubmitAreaMono& area, Vec3 water);
  // Whether water that far away could still give a better pair.
  bool CouldImprove(const RiverSubmitAreaMono& area, float waterDistance) const;

  Vec3 originPos_;
  std::size_t cacheIndex_ = 0;
  Cursor cursor_;
  std::optional<RiverSubmitPoint> best_;
  float bestScore_ = std::numeric_limits<float>::max();
  bool isDone_ = false;
  bool isCancelled_ = false;
};

}  // namespace millrace
