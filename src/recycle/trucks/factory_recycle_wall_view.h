#pragma once

#include "recycle/trucks/factory_recycle_wall_truck_queue_data.h"

namespace millrace {

// One gate of the park: a queue of trucks, whose head it lets onto the park's road.
class FactoryRecycleWallView : public Tracked, public FactoryRecycleWallTruckQueueData {
 public:
  static constexpr float TRUCK_TRAFFIC_ENTER_INTERVAL = 0;

  using FactoryRecycleWallTruckQueueData::FactoryRecycleWallTruckQueueData;

  void Update(float dt) {
    trafficEnterCooldownTimer_ = MoveTowards(trafficEnterCooldownTimer_, 0, dt);
  }
  bool TryPassTruckToTraffic(const Truck* truck) {
    if (!truck || trafficEnterCooldownTimer_ > 0) return false;
    trafficEnterCooldownTimer_ = TRUCK_TRAFFIC_ENTER_INTERVAL;
    return true;
  }

 private:
  float trafficEnterCooldownTimer_ = 0;
};

}  // namespace millrace
