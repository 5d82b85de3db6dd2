#pragma once

#include "roads/car_obstacle_detector.h"

namespace millrace {

// Sits on a vehicle's body box, and leads whoever sees that box to the vehicle's own detector.
class CarViewTagMono : public Component {
 public:
  void Init(CarObstacleDetector* detector);

  Handle<CarObstacleDetector> carObstacleDetector;
  Handle<BoxCollider> boxCollider;
};

}  // namespace millrace
