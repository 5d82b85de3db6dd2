#include "characters/workers/worker_wood_dispatch_scheduler.h"

namespace millrace {

int WorkerWoodDispatchScheduler::GetSectorIndex(Vec3 position) {
  float angle = std::atan2(position.z, position.x) * kRadToDeg;
  if (angle < 0) angle += 360;
  return Clamp(FloorToInt(angle / (360.f / SECTOR_COUNT)), 0, SECTOR_COUNT - 1);
}

void WorkerWoodDispatchScheduler::RefreshWorkerLimit(int workerCount) {
  const int share = (workerCount + SECTOR_COUNT - 1) / SECTOR_COUNT;
  sectorWorkerLimit_ = std::max(MIN_SECTOR_WORKER_LIMIT, share);
}

void WorkerWoodDispatchScheduler::Register(const Tracked& worker, Vec3 woodPosition,
                                           int workerCount) {
  RefreshWorkerLimit(workerCount);
  Unregister(worker);
  const int sector = GetSectorIndex(woodPosition);
  workerSectorDic_[&worker] = sector;
  ++sectorWorkerCounts_[sector];
}

void WorkerWoodDispatchScheduler::Unregister(const Tracked& worker) {
  if (const auto claim = workerSectorDic_.extract(&worker)) --sectorWorkerCounts_[claim.mapped()];
}

bool WorkerWoodDispatchScheduler::CanAssign(Vec3 woodPosition) const {
  return sectorWorkerCounts_[GetSectorIndex(woodPosition)] < sectorWorkerLimit_;
}

}  // namespace millrace
