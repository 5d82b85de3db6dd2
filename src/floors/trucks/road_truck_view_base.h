#pragma once

#include "floors/trucks/road_truck_state.h"
#include "floors/trucks/sensing_truck.h"
#include "foundation/view/fly_view_lite_manager.h"
#include "roads/road_network.h"
#include "roads/vehicle_mover.h"

namespace millrace {

class BuildViewBase;

// A truck that drives in to a station's lay-by, takes boxes from its rack until it is full and
// drives off with them. The boxes were paid for when they were made.
class RoadTruckViewBase : public SensingTruck {
 public:
  // What tells the two fleets apart.
  struct Job {
    RoadTruckType type;
    std::string_view truckModel;
    PresetTarget stop;
    int group;  // Of the station's storage.
    std::string_view boxModel;
  };

  // Sets off. Without a station it will wait at its stop for ever.
  void SetData(BuildViewBase* targetBuildView);
  // Destroys the truck.
  void ClearData() override;
  void Update();
  // Stands still in the next Update, and waits a moment more before it drives on.
  void Hold() { mover_.Hold(); }

  RoadTruckType Type() const { return job_.type; }
  const VehicleMover& Mover() const { return mover_; }
  Vec3 Position() const { return Trans->Position(); }
  // None again once it has reached the exit.
  RoadTruckState State() const { return state_; }
  int CurProductCount() const { return curProductCount_; }
  int MaxProductCount() const { return static_cast<int>(productList_.size()); }

 protected:
  // Takes a body and a model from the pool, and stands at the network's start.
  RoadTruckViewBase(const Job& job, RoadNetwork& roadNetwork);

 private:
  void MoveToTarget(PresetTarget target, RoadTruckState onArrival);
  void UpdateGetProduct(float deltaTime);
  void AddProductCount();
  void RefreshProduct();

  const Job job_;
  const Handle<RoadNetwork> roadNetwork_;
  Handle<BuildViewBase> targetBuildView_;
  VehicleMover mover_;
  FlyViewLiteManager flyViewLiteManager_;
  std::vector<Handle<Node>> productList_;  // Its box slots.
  RoadTruckState state_ = RoadTruckState::None;
  int regProductCount_ = 0;  // Boxes in the air included.
  int curProductCount_ = 0;
  float getProductDt_ = 0;
};

// Hauls the cartons of floor 4.
class RoadTruckView_Build2 final : public RoadTruckViewBase {
 public:
  explicit RoadTruckView_Build2(RoadNetwork& roadNetwork)
      : RoadTruckViewBase(
            {RoadTruckType::Build2, "roadTruck1", PresetTarget::Build2Capacity, 1, "wood_2_box"},
            roadNetwork) {}
};

// Hauls the furniture of floor 10.
class RoadTruckView_Build5 final : public RoadTruckViewBase {
 public:
  explicit RoadTruckView_Build5(RoadNetwork& roadNetwork)
      : RoadTruckViewBase(
            {RoadTruckType::Build5, "roadTruck2", PresetTarget::Build5Capacity, 2, "box"},
            roadNetwork) {}
};

}  // namespace millrace
