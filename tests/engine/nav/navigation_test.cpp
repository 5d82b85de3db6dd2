/*
 * Checks the walkable mesh, the paths found on it and the agents that follow them, on a small site
 * with a river. Scene changes reach the mesh only through a rescan, so the tests switch nodes on
 * or off, rescan, and then ask for points or paths. Agents get their path from a request and walk
 * it as frames run, avoiding one another. The expected lengths and times follow from the site's
 * measures, with the mesh kept a margin away from the edges.
 */
#include "engine/frame.h"
#include "engine/math/polyline.h"
#include "engine/math/random.h"
#include "engine/nav/local_avoidance.h"
#include "engine/nav/path_agent.h"
#include "engine/nav/path_requester.h"
#include "engine/render/model.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

// Two banks, 40 long, with a river from x -2 to 2 and a bridge over it at z 10.
class NavigationTest : public EngineTest {
 protected:
  // The site below is a member initializer, so it is already spawned when this body scans the
  // ground.
  NavigationTest() { NavMesh::Rescan(); }

  // The position and destination must be set before the search, which runs between them.
  Handle<PathAgent> Walker(Vec3 from, Vec3 to, float speed) {
    const Handle<Node> node = SpawnYaml("{PathAgent: , LocalAvoidance: }");
    node->SetPosition(from);
    const Handle<PathAgent> agent = node->Get<PathAgent>();
    agent->maxSpeed = speed;
    agent->destination = to;
    agent->SearchPath();
    return agent;
  }
  // Where no way leads across, the path still has points but ends short of the goal, so its last
  // point tells whether the two are joined.
  static bool Connects(Vec3 from, Vec3 to) {
    return Distance(NavMesh::FindPath(from, to).points.back(), to) < 0.051f;
  }

  static constexpr Vec3 kWest{-10, 0, 0};
  static constexpr Vec3 kEast{10, 0, 0};
  // The banks' tops lie at y 0, with x from -22 to -2 and from 2 to 22. The bridge is 5 long to
  // overlap both by 0.5, and spans z 8.5 to 11.5. Water is on another layer and is no ground. The
  // shed, turned by 90 degrees, cuts out x -11 to -9 and z -4 to 4 once it is active.
  Handle<Node> site = SpawnYaml(R"(
    layer: WayfindGround
    children:
      West: {pos: [-12, -2, 0], BoxCollider: [20, 4, 40]}
      East: {pos: [12, -2, 0], BoxCollider: [20, 4, 40]}
      Bridge: {pos: [0, -0.1, 10], BoxCollider: [5, 0.2, 3]}
      Water: {layer: Default, pos: [0, -2, 0], BoxCollider: [4, 0.1, 40]}
      Shed: {active: false, pos: [-10, 0, 0], rot: [0, 90, 0], NavObstacle: [8, 2]}
  )");
};

// The mesh ends 0.4 inside the banks, hence 2.4 beside the river and 21.6 at the far side. From x
// 32 that edge is 10.4 away, just beyond the limit of 10.
TEST_F(NavigationTest, TheNearestPointLiesOnTopOfTheGroundClearOfItsEdge) {
  EXPECT_THAT(*NavMesh::Nearest({-7, 0.2f, 3}), IsNear(Vec3(-7, 0, 3), 0.01f));
  EXPECT_THAT(*NavMesh::Nearest({-7, -4, 3}), IsNear(Vec3(-7, 0, 3), 0.01f));
  EXPECT_THAT(*NavMesh::Nearest({0.5f, -2.25f, -5}), IsNear(Vec3(2.4f, 0, -5), 0.2f));
  EXPECT_THAT(*NavMesh::Nearest({60, 0, 0}), IsNear(Vec3(21.6f, 0, 0), 0.2f));
  EXPECT_FALSE(NavMesh::Nearest({32, 0, 0}, 10));

  site->SetActive(false);
  NavMesh::Rescan();
  EXPECT_FALSE(NavMesh::Nearest(kZero));
  EXPECT_TRUE(NavMesh::FindPath(kWest, kEast).error);
}

// The triangle is handed over at run time and lies at y 1, so a hit there proves that the disabled
// model was scanned.
TEST_F(NavigationTest, AModelIsGroundEvenWhenItIsNotDrawn) {
  const Handle<Node> isle = SpawnYaml("{layer: WayfindGround, pos: [50, 1, 0], scale: 5, Model: }");
  const std::uint32_t corners[] = {0, 1, 2};
  isle->Get<Model>()->SetMesh(std::make_shared<Mesh>(
      std::vector<Vertex>{{{-1, 0, -1}}, {{0, 0, 2}}, {{1, 0, -1}}}, corners));
  isle->Get<Model>()->SetEnabled(false);
  NavMesh::Rescan();
  EXPECT_THAT(*NavMesh::Nearest({50, 0, 0}), IsNear(Vec3(50, 1, 0), 0.01f));
}

TEST_F(NavigationTest, PathsRunStraightAndGoRoundWaterAndCutOuts) {
  // Two points, the start and the end, mean that no needless corners are left on open ground.
  EXPECT_EQ(NavMesh::FindPath({-20, 0, -18}, {-4, 0, 17}).points.size(), 2u);
  // About 11.7 to the near corner of the bridge, 4.8 across and 11.7 on from there. Straight over
  // the water it would be 20.
  EXPECT_NEAR(Polyline(NavMesh::FindPath(kWest, kEast).points).Length(), 28, 1);

  site->Find("Shed")->SetActive(true);
  NavMesh::Rescan();
  // Round the end of the shed it is about 13, against 8 straight through.
  EXPECT_NEAR(Polyline(NavMesh::FindPath({-14, 0, 0}, {-6, 0, 0}).points).Length(), 13.3f, 1);
}

TEST_F(NavigationTest, TheOldMeshAnswersUntilAStepwiseScanEnds) {
  site->Find("Bridge")->SetActive(false);
  TaskHandle scan = StartTask(NavMesh::RescanInSteps());
  // The scan is spread over frames, and until it ends queries must get the complete old mesh,
  // bridge included.
  Step(2);
  EXPECT_TRUE(scan.IsRunning());
  EXPECT_TRUE(Connects(kWest, kEast));
  ASSERT_TRUE(RunUntil([&] { return !scan.IsRunning(); }, 1));
  EXPECT_FALSE(Connects(kWest, kEast));

  // A whole scan that overtakes it is the later one.
  scan = StartTask(NavMesh::RescanInSteps());
  site->Find("Bridge")->SetActive(true);
  NavMesh::Rescan();
  // Time enough for the overtaken scan to end. If it still put its result in place, it could bring
  // back ground without the bridge.
  RunFor(1);
  EXPECT_TRUE(Connects(kWest, kEast));
}

// The second request replaces the first, whose callback must not run. An answer inside Request
// would reach callers before they are ready, so even the latest one waits for a frame.
TEST_F(NavigationTest, OnlyTheLatestRequestIsAnsweredAndNeverAtOnce) {
  const Handle<PathRequester> requester = Node::Create("Worker")->Add<PathRequester>();
  std::vector<Vec3> ends;
  const auto note = [&](const NavPath& path) { ends.push_back(path.requestedEnd); };
  requester->Request(kWest, kZero, note);
  requester->Request(kWest, kEast, note);
  EXPECT_TRUE(ends.empty());
  Step(2);
  EXPECT_THAT(ends, testing::ElementsAre(kEast));
  EXPECT_FALSE(requester->IsBusy());
}

// At speed 14 a frame of 0.3 covers 4.2, more than the bridge's width, so a step has to follow the
// path round its corners instead of cutting across the water. The way is 28 long: 14 seconds at
// speed 2, and 2 at speed 14.
TEST_F(NavigationTest, AnAgentCrossesByTheBridgeAtAnySpeedAndFrameRate) {
  for (const float speed : {2.f, 14.f}) {
    for (const float frame : {kFrame, 0.3f}) {
      const Handle<PathAgent> agent = Walker(kWest, kEast, speed);
      float seconds = 0;
      for (; !agent->ReachedDestination() && seconds < 30; seconds += frame) {
        RunFrame(frame);
        ASSERT_TRUE(NavMesh::Nearest(agent->GetNode().Position(), 0.5f)) << speed;
      }
      EXPECT_NEAR(seconds, 28 / speed, 0.6f);
      EXPECT_THAT(agent->GetNode().Position(), IsNear(kEast, 0.21f));
      EXPECT_GT(agent->GetNode().Forward().x, 0.5f);
      agent->SetEnabled(false);
      EXPECT_FALSE(agent->ReachedDestination() || agent->HasPath());
      // Takes the finished agent out of the way of the next one.
      agent->GetNode().SetActive(false);
    }
  }
}

// Held, it stands or drifts off its path, but never off the ground, and walks on from there.
TEST_F(NavigationTest, AHeldAgentStandsOrDriftsForThatFrameOnlyAndKeepsItsPath) {
  const Handle<PathAgent> agent = Walker(kWest, kEast, 4);
  Node& node = agent->GetNode();
  RunFor(1);
  ASSERT_NE(agent->Path(), nullptr);
  const Vec3 there = node.Position();
  const float travelled = agent->Travelled();
  EXPECT_NEAR(travelled, 4, 0.5f);
  for (int frame = 0; frame < 30; ++frame) {
    // A hold lasts for one frame, so it is renewed before each.
    agent->Hold();
    RunFrame(kFrame);
  }
  EXPECT_EQ(node.Position(), there);
  EXPECT_EQ(agent->Velocity(), kZero);
  EXPECT_EQ(agent->Travelled(), travelled);

  for (int frame = 0; frame < 30; ++frame) {
    agent->Hold({0, 0, -2});
    RunFrame(kFrame);
  }
  // Thirty frames are half a second, and at 2 a second that makes 1. Drifting does not count as
  // travelled, which measures progress along the path.
  EXPECT_THAT(node.Position(), IsNear(there - Vec3(0, 0, 1), 0.01f));
  EXPECT_EQ(agent->Travelled(), travelled);
  // Toward the west bank's far edge, at x -22, it stops at the edge.
  for (int frame = 0; frame < 120; ++frame) {
    agent->Hold({-14, 0, 0});
    RunFrame(kFrame);
  }
  EXPECT_NEAR(node.Position().x, -22 + NavMesh::kEdgeMargin, 0.3f);

  // The first frame without a hold must already walk on along the kept path.
  RunFrame(kFrame);
  EXPECT_GT(agent->Velocity().x, 0);
  EXPECT_TRUE(RunUntil([&] { return agent->ReachedDestination(); }, 15));
}

// The ground changes under those who walk, as when a station is built: they keep to the paths that
// they have, even across the new cut-out, rather than tread on the spot at its edge.
TEST_F(NavigationTest, AnAgentWalksOnWhenACutOutAppearsAcrossItsPath) {
  for (const float startX : {-16.f, -10.5f}) {  // Before the shed, and where it will stand.
    site->Find("Shed")->SetActive(false);
    NavMesh::Rescan();
    const Handle<PathAgent> agent = Walker({startX, 0, 0.3f}, {-6, 0, 0.3f}, 3);
    // Lets the agent get its path before the shed appears. A later search would lead round it.
    RunFor(0.1f);
    site->Find("Shed")->SetActive(true);
    NavMesh::Rescan();
    EXPECT_TRUE(RunUntil([&] { return agent->ReachedDestination(); }, 10)) << startX;
    EXPECT_THAT(agent->GetNode().Position(), IsNear(Vec3(-6, 0, 0.3f), 0.21f));
    agent->GetNode().SetActive(false);
  }
}

TEST_F(NavigationTest, TwoWhoMeetPassEachOther) {
  // They meet head-on at z 0 after 2.5 seconds and need 5 in all, so the limit of 6 leaves little
  // time for standing still.
  const auto north = Walker({-10, 0, -5}, {-10, 0, 5}, 2);
  const auto south = Walker({-10, 0, 5}, {-10, 0, -5}, 2);
  float closest = 10;
  EXPECT_TRUE(RunUntil(
      [&] {
        closest =
            std::min(closest, Distance(north->GetNode().Position(), south->GetNode().Position()));
        return north->ReachedDestination() && south->ReachedDestination();
      },
      6));
  EXPECT_GT(closest, 0.65f);
}

TEST_F(NavigationTest, ACrowdGetsOverTheBridgeToOnePointDryShod) {
  Random random(7);
  std::vector<Handle<PathAgent>> crowd;
  // Fifteen start on each bank and make for the other, so two streams meet on a bridge 3 wide. The
  // fixed seed keeps the starts the same from run to run.
  for (int i = 0; i < 30; ++i) {
    const float side = i % 2 ? 1 : -1;
    const Vec3 start{side * random.Range(4.f, 9.f), 0, random.Range(5.f, 15.f)};
    crowd.push_back(Walker(start, {side * -5, 0, 6}, 4));
  }
  for (int frame = 0; frame < 8 * 60; ++frame) {
    Step();
    for (const auto& agent : crowd)
      ASSERT_TRUE(NavMesh::Nearest(agent->GetNode().Position(), 0.5f));
  }
  // Fifteen agents share one goal and cannot all stand on it, so arrival has to count for those
  // who stop close by.
  for (const auto& agent : crowd) EXPECT_TRUE(agent->ReachedDestination());
}

}  // namespace
}  // namespace millrace
