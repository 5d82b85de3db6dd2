#pragma once

#include <list>
#include <vector>

#include "foundation/view/trans_data.h"
#include "recycle/intake/queue_path.h"

namespace millrace {

class FactoryRecycleModule;

// One lane from the river to the park's platform, with the logs on it.
struct ParkConveyorLaneRuntime {
  QueuePath queuePath;
  TransData startData;
  float storageRetryTime = 0;  // Until its head log is offered again.
};

// The lanes that carry logs into a park. When an upgrade changes their layout, the old ones stop
// and give their logs to the platform, one a frame, while new logs take the new ones.
class ParkConveyorLanes : public Tracked {
 public:
  static constexpr float PARK_STORAGE_RETRY_INTERVAL = 0.25f;

  // Builds the lanes that the park offers now, unless they are the ones in use.
  void EnsureParkQueuePath(FactoryRecycleModule& park);
  bool IsAcceptingWood() const { return !lanes_.empty(); }
  // They take turns. Null when none has room.
  ParkConveyorLaneRuntime* NextAvailableLane(float occupancy);
  // Moves the logs, and stores those that have arrived. `dt` is at the lanes' own pace.
  void Update(FactoryRecycleModule& park, float dt);
  void ClearData();

 private:
  Task StoreRetiredLanes(Handle<FactoryRecycleModule> park);

  std::vector<ParkConveyorLaneRuntime> lanes_;
  std::list<QueuePath> retired_;
  int parkConveyorPathVersion_ = -1;
  std::size_t nextParkConveyorLaneIndex_ = 0;
  TaskHandle storeRetiredParkConveyorCoroutine_;
};

}  // namespace millrace
