#include "roads/right_of_way.h"

#include "engine/math/ground_rect.h"
#include "roads/road_network.h"
#include "roads/vehicle_mover.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

constexpr Vec2 kRoom{0.85f, 1.75f};  // What the right of way keeps clear around a vehicle.
constexpr Vec2 kBody{0.7f, 1.65f};   // Two vehicles whose bodies overlap have clashed.
constexpr float kTopSpeed = 5;       // The mover's own.

// A through road along z, a road across it and one that joins it. Vehicles have no obstacle
// detectors here, so nothing but the right of way keeps them apart.
class RightOfWayTest : public EngineTest {
 protected:
  struct Vehicle {
    std::string road;
    float startAt = 0;  // Seconds into the drive.
    float startSpeed = 0;
    // The test holds it from that far along its road until that second.
    float holdFrom = std::numeric_limits<float>::infinity();
    float holdUntil = 0;

    std::optional<VehicleMover> mover;
    bool arrived = false;
    int gaveWay = 0;  // Frames.
  };

  Vehicle& Add(Vehicle vehicle) {
    return *vehicles_.emplace_back(std::make_unique<Vehicle>(vehicle));
  }

  // Frames in which two of them were in each other.
  int Drive(float seconds, RightOfWay* rightOfWay) {
    int clashes = 0;
    for (int frame = RoundToInt(seconds / kFrame); frame > 0; --frame) {
      Step();
      second_ += kFrame;
      std::vector<const VehicleMover*> movers;
      for (const auto& vehicle : vehicles_) {
        if (vehicle->mover) movers.push_back(&*vehicle->mover);
      }
      for (const auto& vehicle : vehicles_) Tick(*vehicle, rightOfWay, movers);
      std::vector<GroundRect> bodies;
      for (const auto& vehicle : vehicles_) {
        if (!vehicle->mover || !vehicle->mover->IsMoving()) continue;
        const VehicleMover& mover = *vehicle->mover;
        bodies.push_back(GroundRect::Of(mover.CurrentPosition(), mover.CurrentForward(), kBody));
      }
      for (std::size_t i = 0; i < bodies.size(); ++i) {
        for (std::size_t j = i + 1; j < bodies.size(); ++j)
          clashes += bodies[i].Overlaps(bodies[j]);
      }
    }
    return clashes;
  }

  void Restart() {
    vehicles_.clear();
    second_ = 0;
  }

  Handle<RoadNetwork> network = SpawnYaml(R"(
    RoadNetwork:
    children:
      Node:
        children:
          South: {pos: [0, 0, -30], RoadNode: 1}
          North: {pos: [0, 0, 30], RoadNode: 2}
          East: {pos: [12, 0, 0], RoadNode: 3}
          West: {pos: [-12, 0, 0], RoadNode: 4}
          Yard: {pos: [8, 0, -8], RoadNode: 5}
      Segment:
        children:
          through: {RoadSegment: {from: 1, to: 2}}
          across: {RoadSegment: {from: 3, to: 4}}
          join:
            RoadSegment: {from: 5, to: 2}
            SplineCurve: {round: 2, points: [[8, 0, -8], [8, 0, 0], [0, 0, 8], [0, 0, 30]]}
  )")
                                    ->Get<RoadNetwork>();

 private:
  void Tick(Vehicle& vehicle, RightOfWay* rightOfWay, std::span<const VehicleMover* const> movers) {
    if (!vehicle.mover) {
      if (second_ < vehicle.startAt) return;
      const Handle<RoadSegment> road =
          network->GetNode().Find<RoadSegment>("Segment/" + vehicle.road);
      vehicle.mover.emplace(road->fromNode);
      vehicle.mover->StartMove({road}, vehicle.startSpeed, kZero, [&] { vehicle.arrived = true; });
    }
    VehicleMover& mover = *vehicle.mover;
    if (!mover.IsMoving()) return;
    if (mover.DistanceAlongSegment() >= vehicle.holdFrom && second_ < vehicle.holdUntil) {
      mover.Hold();
    } else if (rightOfWay && rightOfWay->MustGiveWay(mover, movers)) {
      ++vehicle.gaveWay;
      mover.Hold();
    }
    mover.Update(kFrame);
  }

  std::vector<std::unique_ptr<Vehicle>> vehicles_;
  float second_ = 0;
};

// Timed so that without a right of way they would drive into each other.
TEST_F(RightOfWayTest, AVehicleFromASideRoadGivesWayToOneOnTheThroughRoad) {
  for (const auto& [road, startAt] : {std::pair{"across", 3.1f}, std::pair{"join", 3.9f}}) {
    SCOPED_TRACE(road);
    Restart();
    Add({"through", 0, kTopSpeed});
    Add({road, startAt});
    EXPECT_GT(Drive(16, nullptr), 0);

    Restart();
    RightOfWay rightOfWay(*network, kRoom);
    const Vehicle& through = Add({"through", 0, kTopSpeed});
    const Vehicle& side = Add({road, startAt});
    EXPECT_EQ(Drive(16, &rightOfWay), 0);
    EXPECT_TRUE(through.arrived && side.arrived);
    EXPECT_EQ(through.gaveWay, 0);
    EXPECT_GT(side.gaveWay, 0);
  }
}

// The one on the through road waits for one that stands on the crossing. One that is held up before
// it lets the other go first, and neither waits for ever.
TEST_F(RightOfWayTest, OneOnTheStretchOrHeldUpBeforeItGoesFirst) {
  RightOfWay rightOfWay(*network, kRoom);
  const Vehicle& through = Add({"through", 0, kTopSpeed});
  const Vehicle& standing = Add({"across", 0, 0, 12, 10});
  EXPECT_EQ(Drive(20, &rightOfWay), 0);
  EXPECT_TRUE(through.arrived && standing.arrived);
  EXPECT_GT(through.gaveWay, 0);

  Restart();
  const Vehicle& held = Add({"through", 0, kTopSpeed, 22, 12});
  const Vehicle& side = Add({"across", 4.5f});
  EXPECT_EQ(Drive(24, &rightOfWay), 0);
  EXPECT_TRUE(held.arrived && side.arrived);
  EXPECT_EQ(side.gaveWay, 0);
}

}  // namespace
}  // namespace millrace
