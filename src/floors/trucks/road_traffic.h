#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "floors/trucks/lane_crossings.h"
#include "floors/trucks/road_truck_view_base.h"
#include "roads/right_of_way.h"

namespace millrace {

class BuildInfo_2;

// Both fleets of road trucks, run by the station of floor 4. It sends out a truck whenever a fleet
// is short of one and there is room for it at the start, holds trucks back where the harvest trucks
// cross and where their roads meet, and removes each that has reached the exit.
class RoadTraffic {
 public:
  static constexpr float kSpawnInterval = 2;

  RoadTraffic(BuildViewBase& station, RoadNetwork* roadNetwork);

  void SetData(BuildInfo_2& buildInfo) { buildInfo_2_ = &buildInfo; }
  // Destroys every truck where it is.
  void ClearData();
  void Update();

  bool IsFloor10Unlocked() const;
  // Oldest first.
  const std::vector<std::unique_ptr<RoadTruckViewBase>>& Trucks() const {
    return roadTruckViewList_;
  }

 private:
  void AutoCreateRoadTruckView();
  std::optional<RoadTruckType> NextTruck() const;
  bool IsStartTaken() const;
  void CreateRoadTruckView(RoadTruckType type);
  void RecycleRoadTruckView(std::size_t index);
  int& LiveCount(RoadTruckType type) const;

  BuildViewBase& station_;
  const Handle<RoadNetwork> roadNetwork_;
  BuildInfo_2* buildInfo_2_ = nullptr;
  std::vector<std::unique_ptr<RoadTruckViewBase>> roadTruckViewList_;
  LaneCrossings laneCrossings_;
  RightOfWay rightOfWay_;
  std::vector<const VehicleMover*> movers_;  // Of the trucks, in this frame.
  float truckCreateGap_ = 0;
};

}  // namespace millrace
