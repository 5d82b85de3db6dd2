#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace millrace {

class FactoryInfo;
class TruckViewBase;

// Drives a factory's harvest trucks round their ring, all at the same speed over the ground.
class FactoryTruckProxy : public Tracked {
 public:
  // The factory view's own list, which grows as trucks are unlocked.
  explicit FactoryTruckProxy(const std::vector<TruckViewBase*>& truckViewList)
      : truckViewList_(truckViewList) {}

  void SetData(FactoryInfo* factoryInfo);
  void ClearData();

  // Takes in the number of trucks and the speed boost of this moment. A running boost counts once
  // more in every UpdateRotate.
  void RefreshAngleSpeed();
  void UpdateRotate();
  // Degrees a second of real time, as the ring turns now.
  float DegreesPerSecond() const;
  void RefreshUpgradeTips();
  void LateUpdateUpgradeTipsLookAt();

 private:
  const std::vector<TruckViewBase*>& truckViewList_;
  FactoryInfo* factoryInfo_ = nullptr;
  float curAngle_ = 0;    // Degrees; it falls as the trucks drive.
  float angleSpeed_ = 0;  // Degrees a second.
};

}  // namespace millrace
