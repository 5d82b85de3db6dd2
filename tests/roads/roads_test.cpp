/*
 * Checks what vehicles need to drive: the geometry of a path, the choice of a route, the motion
 * along it and the detection of other cars. A route found by the network is handed to a
 * VehicleMover, which advances only when Update is called. A detector given to the mover makes it
 * stop for others. Detectors learn of contacts in the engine's Step, so Drive steps before each
 * update, and tests without a mover step by themselves.
 */
#include "roads/car_view_tag_mono.h"
#include "roads/road_network.h"
#include "roads/vehicle_mover.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

using testing::ElementsAre;

using SplinePathTest = EngineTest;

TEST_F(SplinePathTest, IsASnapshotOfWorldPoses) {
  const Handle<Node> belt =
      SpawnYaml("{pos: [1, 0, 0], SplineCurve: [[0, 0, 0], [3, 4, 0], [3, 4, -12]]}");
  const SplinePath path(belt->Get<SplineCurve>());
  // Moving the belt afterwards must not move the path, whose first point stays at x 1.
  belt->SetPosition(kZero);
  EXPECT_THAT(path.pathVector3, ElementsAre(Vec3(1, 0, 0), Vec3(4, 4, 0), Vec3(4, 4, -12)));
  // A leg of 5 (3 across, 4 up) and one of 12. The last pose looks down the second leg, hence the
  // 180 degrees.
  EXPECT_EQ(path.pathLength, 17);
  EXPECT_THAT(path.path.back().rotation, IsNear(Vec3(0, 180, 0)));
  EXPECT_EQ(SplinePath(SpawnYaml("SplineCurve: [[1, 2, 3]]")->Get<SplineCurve>()).pathLength, 0);
}

TEST_F(SplinePathTest, RoundedCornersKeepTheEndsAndNeverDoubleBack) {
  const SplinePath path(
      SpawnYaml("SplineCurve: {points: [[0, 0, 0], [0, 0, 9], [2, 0, 9], [2, 0, 18]], round: 3}")
          ->Get<SplineCurve>());
  const std::vector<Vec3>& points = path.pathVector3;
  // The curve begins 3 before the first corner, 9 - 3 = 6. The middle leg is only 2 long, too
  // short for two such curves, which is where points could coincide or run backwards.
  EXPECT_THAT(points[1], IsNear(Vec3(0, 0, 6)));
  EXPECT_EQ(points.back(), Vec3(2, 0, 18));
  for (std::size_t i = 2; i < points.size(); ++i) {
    EXPECT_GT(Distance(points[i], points[i - 1]), 0.01f);
    EXPECT_LT(Angle(points[i] - points[i - 1], points[i - 1] - points[i - 2]), 30);
  }
}

// As much of a vehicle view as its detector needs.
struct Truck : Tracked, IMutualCollisionIgnoreHandler {
  // The body is given the detector so that others who touch it can find this truck. The check area
  // overlaps the truck's own body, which must be ignored or the truck would wait for itself.
  explicit Truck(Node* node) : node(node), detector(node->Find<CarObstacleDetector>("CheckArea")) {
    node->Find<CarViewTagMono>("BaseCol")->Init(detector);
    detector->Init(this);
    detector->AddIgnoreCollider(GetBaseCollider());
  }
  void AddIgnoreCollider(Collider* other) override { detector->AddIgnoreCollider(other); }
  void RemoveIgnoreCollider(Collider* other) override { detector->RemoveIgnoreCollider(other); }
  Handle<Collider> GetBaseCollider() const override { return node->Find<Collider>("BaseCol"); }

  Handle<Node> node;
  Handle<CarObstacleDetector> detector;
};

class RoadsTest : public EngineTest {
 protected:
  RoadPath Route(int from, int to) {
    // Throws when there is no route, so tests that expect none ask the network directly.
    return network->FindPath(network->GetNodeByID(from), network->GetNodeByID(to)).value();
  }
  std::string Names(const RoadPath& route) {
    std::string names;
    for (const auto& segment : route) names += segment->GetNode().Name();
    return names;
  }
  Truck TruckAt(float z, float yaw = 0) {
    const Handle<Node> node = SpawnYaml(R"(
      children:
        BaseCol: {layer: CarOb, BoxCollider: [1, 1, 2], CarViewTagMono: }
        CheckArea: {pos: [0, 0, 1.5], BoxCollider: [1, 1, 2], CarObstacleDetector: }
    )");
    node->SetPose({0, 0, z}, Euler(0, yaw, 0));
    // The object is built right in the caller's variable, so the address that the constructor gave
    // to the detector stays valid.
    return Truck(node);
  }
  void Drive(VehicleMover& mover, float seconds) {
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) {
      Step();
      mover.Update(kFrame);
    }
  }

  Handle<RoadNetwork> network = SpawnYaml(R"(
    RoadNetwork:
    children:
      Node:
        children:
          Start: {RoadNode: 1}
          North: {pos: [0, 0, 10], RoadNode: 2}
          East: {pos: [10, 0, 0], RoadNode: 3}
          Across: {pos: [10, 0, 10], RoadNode: 4}
          Exit: {pos: [10, 0, 20], RoadNode: 10001}
      Segment:
        children:
          a: {RoadSegment: {from: 1, to: 2}}
          b: {RoadSegment: {from: 1, to: 3}}
          c: {RoadSegment: {from: 3, to: 4}}
          d: {RoadSegment: {from: 2, to: 1}}
          e: {RoadSegment: {from: 2}}
          f: {RoadSegment: {from: 2, to: 4}}
          g: {RoadSegment: {from: 4, to: 10001}}
          h:
            RoadSegment: {from: 3, to: 10001}
            SplineCurve: [[10, 0, 0], [15, 0, 10], [10, 0, 20]]
  )")
                                    ->Get<RoadNetwork>();
};

TEST_F(RoadsTest, ARouteHasTheFewestSegmentsAndTiesGoByLinkOrder) {
  // Both a-f and b-c take two segments; a is linked first and wins.
  EXPECT_EQ(Names(Route(1, 4)), "af");
  // Two segments by b and h beat the three of a, f and g.
  EXPECT_EQ(Names(Route(1, 10001)), "bh");
  EXPECT_EQ(Names(Route(2, 3)), "db");
  EXPECT_EQ(Names(Route(2, 2)), "");
  EXPECT_FALSE(network->FindPath(network->GetNodeByID(4), network->GetNodeByID(1)));
  // There is no node 7, and a missing end gives no route instead of a failure.
  EXPECT_FALSE(network->FindPath(network->GetNodeByID(1), network->GetNodeByID(7)));
  EXPECT_EQ(Route(3, 10001)[0]->GetSampledPoints().size(), 3u);
  EXPECT_EQ(network->GetNodeByPresetTarget(PresetTarget::Build5Capacity)->NodeID, 3);
  // The network does have a node with this number, but that does not make it a preset target.
  EXPECT_FALSE(network->GetNodeByPresetTarget(10001));

  // A second call must not link anything twice. Node 2 lists the segments that leave it, d, e and
  // f, and then a, which arrives.
  network->InitNetwork();
  EXPECT_EQ(Names(network->GetNodeByID(2)->GetAllConnectedSegments()), "defa");
  SpawnYaml("RoadNetwork:")->Get<RoadNetwork>()->InitNetwork();
  EXPECT_THAT(TakeErrors(),
              ElementsAre("RoadNetwork: nodeParent is null", "RoadNetwork: segmentParent is null"));
}

TEST_F(RoadsTest, AVehicleSpeedsUpTurnsEarlyAndDropsTheOvershoot) {
  VehicleMover mover(network->GetNodeByID(1));
  int arrivals = 0;
  mover.StartMove(Route(1, 4), 0, kZero, [&] { ++arrivals; });
  Drive(mover, 1);
  EXPECT_NEAR(mover.CurrentSpeed(), 5, 1e-3f);
  // 2.5 in the first second and about 5.8 since then: close to the corner, but not turning yet.
  Drive(mover, 1.15f);
  EXPECT_THAT(mover.CurrentPosition(), IsNear(Vec3(0, 0, 8.3f), 0.05f));
  EXPECT_THAT(mover.CurrentForward(), IsNear(kForward));
  Drive(mover, 0.3f);
  EXPECT_GT(mover.CurrentForward().x, 0.5f);

  // Enough time to go well past the corner. The mover is put on the node, and the distance left
  // over is not carried into the next segment.
  mover.Update(1);
  EXPECT_EQ(mover.CurrentPosition(), Vec3(0, 0, 10));
  EXPECT_EQ(mover.CurrentNode()->NodeID, 2);
  // The first update covers 5 * 1.5 = 7.5 of the 10. The second would pass the end and finishes
  // the drive without moving the vehicle, and the other two change nothing.
  for (int i = 0; i < 4; ++i) mover.Update(1.5f);
  EXPECT_THAT(mover.CurrentPosition(), IsNear(Vec3(7.5f, 0, 10)));
  EXPECT_FALSE(mover.IsMoving());
  EXPECT_EQ(arrivals, 1);

  // A route without segments arrives at once, inside the call.
  mover.StartMove({}, 0, kZero, [&] { ++arrivals; });
  EXPECT_EQ(arrivals, 2);
}

TEST_F(RoadsTest, TheArrivalCallbackMayDriveOnOrDestroyTheMover) {
  auto mover = std::make_unique<VehicleMover>(network->GetNodeByID(1));
  // The first callback starts a new drive and so replaces itself while it runs. The second
  // destroys the mover, which must not touch its own members afterwards. A start speed of -1 keeps
  // the present speed, here 5.
  mover->StartMove(Route(1, 2), 5, kZero,
                   [&] { mover->StartMove(Route(2, 4), -1, kZero, [&] { mover.reset(); }); });
  mover->Update(3);
  EXPECT_TRUE(mover->IsMoving());
  EXPECT_EQ(mover->CurrentSpeed(), 5);
  mover->Update(3);
  EXPECT_FALSE(mover);
}

TEST_F(RoadsTest, AVehicleWaitsBehindAnotherAndALittleLonger) {
  const Truck truck = TruckAt(0);
  // Its body begins at z 2, inside the check area of the first, which ends at 2.5.
  const Truck ahead = TruckAt(3);
  VehicleMover mover(network->GetNodeByID(1));
  mover.SetCarObstacleDetector(truck.detector);
  mover.StartMove(Route(1, 2), 5, kZero, nullptr);
  Drive(mover, 5.1f);
  EXPECT_TRUE(truck.detector->isTooLongCollider);

  ahead.node->Destroy();
  // The way is free, but the resume delay of a quarter of a second is not over yet.
  Drive(mover, 0.23f);
  EXPECT_EQ(mover.CurrentPosition(), kZero);
  Drive(mover, 0.25f);
  // About 0.23 seconds of the second drive remain after the delay, which at 5 a second gives
  // roughly 1.1.
  EXPECT_NEAR(mover.CurrentSpeed(), 1.1f, 0.15f);
}

TEST_F(RoadsTest, AHeldVehicleStopsAsForAnObstacleAndKnowsHowLongItNeeds) {
  VehicleMover mover(network->GetNodeByID(1));
  mover.StartMove(Route(1, 2), 0, kZero, nullptr);
  // From a standstill at 5 a second: a second to full speed over 2.5, then 1.5 more at 5.
  EXPECT_NEAR(mover.TimeToDrive(4), 1.3f, 1e-4f);
  // Still speeding up all the way: 2.5 * 0.8 * 0.8 = 1.6.
  EXPECT_NEAR(mover.TimeToDrive(1.6f), 0.8f, 1e-4f);
  Drive(mover, 1.2f);
  EXPECT_NEAR(mover.TimeToDrive(5), 1, 1e-4f);
  EXPECT_EQ(mover.CurrentSegment(), Route(1, 2)[0].Get());

  const float there = mover.DistanceAlongSegment();
  // Holds for the update that follows, then the resume delay has to pass: nothing moves after 0.2
  // seconds more, but it does after 0.3.
  mover.Hold();
  Drive(mover, kFrame);
  EXPECT_EQ(mover.CurrentSpeed(), 0);
  EXPECT_EQ(mover.DistanceAlongSegment(), there);
  // The resume delay is still to come.
  EXPECT_NEAR(mover.TimeToDrive(2.5f), 1.25f, 1e-4f);
  Drive(mover, 0.2f);
  EXPECT_EQ(mover.DistanceAlongSegment(), there);
  Drive(mover, 0.1f);
  EXPECT_GT(mover.DistanceAlongSegment(), there);

  mover.SetTargetSpeed(0);
  // Without speed it never gets there, but no distance takes no time.
  EXPECT_EQ(mover.TimeToDrive(1), std::numeric_limits<float>::infinity());
  EXPECT_EQ(mover.TimeToDrive(0), 0);
}

TEST_F(RoadsTest, AReusedVehicleIsSeenAgainByThoseThatOverlookedIt) {
  const Truck first = TruckAt(0);
  const Truck second = TruckAt(3, 180);
  Step(2);
  // The two face each other and the first already waits, so the second overlooks it.
  ASSERT_FALSE(second.detector->hasOtherCar);
  // Sets up the same node again, as for a reused vehicle. That has to end the agreement by which
  // the second ignored it.
  const Truck nextLife(first.node);
  second.detector->RefreshDetectState();
  EXPECT_TRUE(second.detector->hasOtherCar);
}

TEST_F(RoadsTest, OfTwoThatSeeEachOtherOnlyTheFirstStopsUntilTheyPart) {
  const Truck first = TruckAt(0);
  const Truck second = TruckAt(3, 180);
  const Truck third = TruckAt(-3);
  Step(2);
  EXPECT_TRUE(first.detector->hasOtherCar);
  EXPECT_FALSE(second.detector->hasOtherCar);
  // The third stands behind the first and is not seen by it, so it has to wait as usual.
  EXPECT_TRUE(third.detector->hasOtherCar);

  // Turned aside, the first no longer sees the second, which ends the agreement between them.
  first.node->SetEulerAngles({0, 90, 0});
  Step();
  EXPECT_FALSE(first.detector->hasOtherCar);
  // The first now reaches only to z 0.5, just where the second's check area ended. Half a unit
  // closer, that area goes down to 0 and finds it.
  second.node->SetPosition({0, 0, 2.5f});
  Step();
  EXPECT_TRUE(second.detector->hasOtherCar);
}

}  // namespace
}  // namespace millrace
