#pragma once

#include <string_view>

#include "foundation/view/view_base.h"
#include "roads/car_obstacle_detector.h"

namespace millrace {

class VehicleMover;

// What both kinds of recycle truck are made of: a base object with a body that others see and a box
// that looks ahead, and a model inside it. Without those two boxes it never waits for anyone.
class SensingTruck : public ViewBase, public IMutualCollisionIgnoreHandler {
 public:
  // In the model: the low corner of the bed.
  static constexpr std::string_view CARGO_ROOT_PATH = "road_truck_body/WoodGroup";

  void AddIgnoreCollider(Collider* collider) final;
  void RemoveIgnoreCollider(Collider* collider) final;
  Handle<Collider> GetBaseCollider() const final { return baseCollider_; }

 protected:
  SensingTruck(Node* itemGO, Node* truckModelGO);

  Handle<Node> Model() const { return truckModelGO_; }
  Handle<CarObstacleDetector> Detector() const { return carObstacleDetector_; }
  // While it is off the truck neither sees nor is seen.
  void SetTrafficCollisionEnabled(bool enabled);
  // Looks now.
  bool IsVehicleAhead();
  // Takes the mover's pose, if that is under way.
  void FollowMover(const VehicleMover& mover);

 private:
  Handle<Node> truckModelGO_;
  Handle<Node> collisionRoot_;
  Handle<Collider> baseCollider_;
  Handle<CarObstacleDetector> carObstacleDetector_;
};

}  // namespace millrace
