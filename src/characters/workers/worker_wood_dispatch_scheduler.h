#pragma once

#include <array>
#include <unordered_map>

#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace millrace {

// Spreads a factory's workers over five sectors round the origin, so that they do not all run for
// the same heap of logs. It counts the claims in each sector, at most one for each worker.
class WorkerWoodDispatchScheduler {
 public:
  static constexpr int SECTOR_COUNT = 5;
  static constexpr int MIN_SECTOR_WORKER_LIMIT = 1;

  // Counted from +x toward +z.
  static int GetSectorIndex(Vec3 position);

  void RefreshWorkerLimit(int workerCount);
  // Replaces the worker's earlier claim.
  void Register(const Tracked& worker, Vec3 woodPosition, int workerCount);
  void Unregister(const Tracked& worker);
  // Whether that sector has less than its share of the workers.
  bool CanAssign(Vec3 woodPosition) const;
  void Clear() { *this = {}; }

 private:
  std::unordered_map<const Tracked*, int> workerSectorDic_;
  std::array<int, SECTOR_COUNT> sectorWorkerCounts_{};
  int sectorWorkerLimit_ = MIN_SECTOR_WORKER_LIMIT;
};

}  // namespace millrace
