#pragma once

#include "engine/math/math.h"

namespace millrace {

// What a park truck has earned and not yet paid. Logs that come close together are paid, and shown,
// as one amount.
class TruckEarnings {
 public:
  static constexpr float EARN_DISPLAY_COMBINE_DELAY = 0.5f;
  static constexpr Vec3 EARN_TIP_OFFSET{0, 3, 0};

  explicit TruckEarnings(int factoryID) : factoryID_(factoryID) {}

  void AddOneLog();
  void Update(Vec3 truckPosition);
  // Pays now.
  void SettlePendingEarn(Vec3 truckPosition);

 private:
  int factoryID_;
  double pendingEarnValue_ = 0;
  float pendingEarnTimer_ = 0;
};

}  // namespace millrace
