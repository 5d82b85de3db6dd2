#pragma once

#include "foundation/view/view_base.h"
#include "roads/car_obstacle_detector.h"

namespace millrace {

class RoadNetwork;
class RoadNode;
class VehicleMover;

// What every truck on a road is made of: a base object with a body that others see and a box
// that looks ahead, and a model inside it. Without those two boxes it never waits for anyone.
class SensingTruck : public ViewBase, public IMutualCollisionIgnoreHandler {
 public:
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
  // Sends the mover to `goal` at the speed of the factory's roads; a negative `startSpeed` keeps
  // the speed that it has. Without a route it warns and stays.
  void DriveTo(VehicleMover& mover, const RoadNetwork& roads, const RoadNode* goal,
               float startSpeed, Action onArrived) const;
  // Takes the mover's pose, if that is under way.
  void FollowMover(const VehicleMover& mover);

 private:
  Handle<Node> truckModelGO_;
  Handle<Node> collisionRoot_;
  Handle<Collider> baseCollider_;
  Handle<CarObstacleDetector> carObstacleDetector_;
};

}  // namespace millrace
