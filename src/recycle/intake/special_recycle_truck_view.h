#pragma once

#include <vector>

#include "floors/trucks/road_truck_state.h"
#include "floors/trucks/sensing_truck.h"
#include "foundation/view/fly_view_lite_manager.h"
#include "recycle/intake/grid_storage_3d.h"
#include "roads/road_network.h"
#include "roads/vehicle_mover.h"

namespace millrace {

class FactorySpecialRecycleTruckProxy;
class QueuePathMember;
struct WoodKind;

// A truck that keeps the river clear, and earns nothing. It waits for the loading place at the head
// of the net's belt, takes whatever comes until the next piece does not fit, and drives off.
class SpecialRecycleTruckView final : public SensingTruck {
 public:
  SpecialRecycleTruckView(Node* itemGO, Node* truckModelGO, RoadNetwork& roadNetwork,
                          FactorySpecialRecycleTruckProxy& proxy);

  // Starts the trip.
  void SetData();
  void Update();
  void ClearData() override;

  // Takes the log off the belt. A truck that has no room for it leaves, and gives false.
  bool TryReceiveQueueWood(const QueuePathMember* member);
  // Sets aside a place in the bed without loading anything. Nothing when there is no room.
  std::optional<Vec3> TryPreAddWood(const WoodKind& kind);
  RoadTruckState State() const { return state_; }

 private:
  void MoveToTarget(PresetTarget_Recycle target, float startSpeed, Action onArrived);
  void TryClaimLoadingPlace();
  void MoveToExit();
  void ArriveExit();
  void FlyIntoBed(const QueuePathMember& member, Vec3 place);

  FactorySpecialRecycleTruckProxy& proxy_;
  Handle<RoadNetwork> roadNetwork_;
  RoadTruckState state_ = RoadTruckState::None;
  VehicleMover mover_;
  Handle<Node> storageParent_;
  GridStorage3D gridStorage3D_;
  std::vector<Handle<Node>> storedWoodGOList_;
  FlyViewLiteManager flyViewLiteManager_;
};

}  // namespace millrace
