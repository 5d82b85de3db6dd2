/*
 * Checks the river from its bare outline up to whole logs that drift and pay. The first tests use
 * the outline, its world-space cache and the pile places alone, the bank tests build a small nav
 * mesh and pump search requests by hand, and the last group starts the yard and throws logs
 * through the drop proxy. Pile counts are read through static calls, so they belong to the class
 * and not to one log or proxy. Order matters throughout: a request needs updates before it has an
 * answer, and a log needs running time before it pays, drifts or piles up.
 */
#include <deque>

#include "engine/nav/nav_mesh.h"
#include "foundation/view/trans_data.h"
#include "support/yard_test.h"
#include "world/river/factory_drop_in_river_proxy.h"
#include "world/river/factory_river_submit_proxy.h"
#include "world/river/rigid_wood_mono_view.h"
#include "world/river/rigid_wood_physics_optimizer.h"
#include "world/river/river_collider_shape_cache_mono.h"
#include "world/river/river_pile_place.h"
#include "world/river/river_polygon.h"
#include "world/river/river_submit_area_mono.h"

namespace millrace {
namespace {

TEST(RiverPolygonTest, AnswersForABendAndForAnOpenLine) {
  // The channel runs straight up to y 4 and then slants right. At y 6 its edges lie at x 2 and x
  // 4, so (3, 6) is inside, while at y 3 it still ends at x 2 and (3, 3) is outside.
  RiverPolygon bend{.points = {{0, 0}, {2, 0}, {2, 4}, {6, 8}, {4, 8}, {0, 4}}};
  EXPECT_TRUE(bend.Contains({3, 6}));
  EXPECT_FALSE(bend.Contains({3, 3}));
  EXPECT_THAT(bend.ClosestEdgePoint({3, 2}), IsNear(Vec2(2, 2)));
  EXPECT_THAT(bend.ClosestEdgePoint({-1, 2}), IsNear(Vec2(0, 2)));
  EXPECT_EQ(bend.XRangeAt(6), Vec2(2, 4));
  EXPECT_FALSE(bend.XRangeAt(9));

  // An open line has no inside and loses the edge from the last point back to the first. So (-0.5,
  // 1) now snaps to the corner (0, 0) and not to (0, 1) on that edge.
  bend.closed = false;
  EXPECT_FALSE(bend.Contains({3, 6}));
  EXPECT_THAT(bend.ClosestEdgePoint({-0.5f, 1}), IsNear(Vec2(0, 0)));
}

using RiverShapeTest = EngineTest;

TEST_F(RiverShapeTest, AnswersInTheWorldAndIsActiveOnlyWhileEnabled) {
  const auto river =
      SpawnYaml("{pos: [10, 0, 0], rot: [0, 90, 0], RiverColliderShapeCacheMono: {}}")
          ->Get<RiverColliderShapeCacheMono>();
  EXPECT_TRUE(river->ContainsWorldPointXZ({17, 3}));
  EXPECT_FALSE(river->ContainsWorldPointXZ({13, 7}));
  // Both calls answer at the water level of -2.25 but differ over the water. The fast one keeps an
  // inside point where it is and only pulls the outside one from z 7 to the edge at z 4, while
  // TryGetClosestWorldPoint goes to the edge even from inside.
  EXPECT_THAT(river->TryEvaluateWorldPointFast({11, 0, 3})->closest, IsNear(Vec3(11, -2.25f, 3)));
  EXPECT_THAT(river->TryEvaluateWorldPointFast({11, 0, 7})->closest, IsNear(Vec3(11, -2.25f, 4)));
  EXPECT_THAT(*river->TryGetClosestWorldPoint({11, 0, 3}), IsNear(Vec3(11, -2.25f, 4)));

  EXPECT_EQ(RiverColliderShapeCacheMono::ActiveCache(), river);
  river->SetEnabled(false);
  EXPECT_FALSE(RiverColliderShapeCacheMono::ActiveCache());
}

using RiverPileTest = EngineTest;

TEST_F(RiverPileTest, NinthLogOfAZoneWaitsAndThenMovesAhead) {
  std::deque<RiverPilePlace> logs(9);
  std::set<float> slots;
  for (RiverPilePlace& log : logs) {
    log.Enter(25.5f);
    if (!log.IsWaiting()) slots.insert(log.ShareAcross());
  }
  // Eight different shares among nine logs mean that no two placed logs overlap and that one
  // waits, yet the waiting log counts towards the zone.
  EXPECT_EQ(slots.size(), 8u);
  EXPECT_EQ(RiverPilePlace::GetPileZoneWoodCount(3), 9);

  RiverPilePlace& ninth = logs.back();
  // Moving on to 26.5 takes the ninth log out of zone 3, whose count falls from 9 to 8. Asked from
  // 25.9 it keeps 26.5, and from 27.2, already past that, it gets its own position back and
  // nothing stays counted in zone 4.
  EXPECT_EQ(ninth.TryMoveToPileZone(25.7f), 26.5f);
  EXPECT_EQ(RiverPilePlace::GetPileZoneWoodCount(3), 8);
  EXPECT_EQ(ninth.TryMoveToPileZone(25.9f), 26.5f) << "it never goes back";
  EXPECT_EQ(ninth.TryMoveToPileZone(27.2f), 27.2f);
  EXPECT_EQ(RiverPilePlace::GetPileZoneWoodCount(4), 0);
}

// A straight river between x -2 and 2 with one bridge across z 0.
class RiverBankTest : public EngineTest {
 protected:
  // East covers x 2 to 22 and West mirrors it, both with their tops at height 0. The bridge covers
  // x -3 to 3 and z -2 to 2, so it overlaps both banks and joins them. The colliders must exist
  // before the rescan, and the mesh before the proxy takes its data.
  RiverBankTest() {
    const Handle<Node> ground = SpawnYaml(R"(
      layer: WayfindGround
      RiverSubmitAreaMono: {localPolygonPoints: [[-2, -20], [2, -20], [2, 20], [-2, 20]]}
      children:
        East: {pos: [12, -0.5, 0], BoxCollider: [20, 1, 40]}
        West: {pos: [-12, -0.5, 0], BoxCollider: [20, 1, 40]}
        Bridge: {pos: [0, -0.5, 0], BoxCollider: [6, 1, 4]}
    )");
    NavMesh::Rescan();
    area = ground->Get<RiverSubmitAreaMono>();
    bank.emplace(ground);
    bank->SetData();
  }

  // Searches advance only through Update, so this pumps up to 100 updates by hand. The limit turns
  // a search that never ends into a failed expectation instead of a hang.
  std::shared_ptr<RiverSubmitPointRequest> Ask(Vec3 from) {
    const auto request = bank->RequestNearestSubmitPoint(from);
    for (int frame = 0; frame < 100 && !request->IsDone(); ++frame) bank->Update();
    EXPECT_TRUE(request->IsDone());
    return request;
  }

  Handle<RiverSubmitAreaMono> area;
  std::optional<FactoryRiverSubmitProxy> bank;
};

TEST_F(RiverBankTest, FindsTheNearBankAndNeverThrowsFromOrAtTheBridge) {
  for (const Vec3 from : {Vec3(15, 0, 10), Vec3(-20, 0, -13), Vec3(6, 0, 0), Vec3(-3, 0, 18)}) {
    SCOPED_TRACE(testing::PrintToString(from));
    const auto request = Ask(from);
    ASSERT_TRUE(request->HasPoint());
    const auto [stand, water] = request->SubmitPoint();
    // Multiplying by the sign of the start folds both banks onto positive x, so this demands a
    // place on the starting side, off the water.
    EXPECT_GT(stand.x * glm::sign(from.x), 2);
    EXPECT_NEAR(stand.z, from.z, 2.5f);
    EXPECT_LE(Length(Flat(stand - water)), 3);
    EXPECT_LE(std::abs(water.x), 2);
    // The start at (6, 0, 0) faces the bridge, so its throw has to move sideways along the bank to
    // reach open water.
    EXPECT_GT(std::abs(water.z), 1.5f);
  }
}

TEST_F(RiverBankTest, ServesTheNewestFirstWithinTheBudget) {
  std::vector<std::shared_ptr<RiverSubmitPointRequest>> requests;
  for (int i = 0; i < 30; ++i) requests.push_back(bank->RequestNearestSubmitPoint({10, 0, 5}));
  for (int frame = 0; frame < 100 && !requests.back()->IsDone(); ++frame) bank->Update();
  EXPECT_TRUE(requests.back()->HasPoint());
  // The loop stops as soon as the last request is done. The first, made before it for the same
  // point, must still be waiting then, which shows both the order and that one update does not
  // serve all.
  EXPECT_FALSE(requests.front()->IsDone());

  bank->ClearData();
  // Clearing cancels what still waits but leaves an answered request as it was.
  EXPECT_TRUE(requests.front()->IsCancelled());
  EXPECT_FALSE(requests.back()->IsCancelled());
}

TEST_F(RiverBankTest, FollowsEditsAndEndsEmptyHandedWithoutWater) {
  ASSERT_TRUE(Ask({10, 0, 5})->HasPoint());
  // This square lies wholly inside the bridge's x -3 to 3 and z -2 to 2, so no open water is left.
  // The search must still finish, only without a point.
  const std::vector<Vec2> underTheBridge{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int i = 0; i < 4; ++i) area->SetPolygonPoint(i, underTheBridge[i]);
  EXPECT_FALSE(Ask({10, 0, 5})->HasPoint());
}

class FloatingLogTest : public YardTest {
 protected:
  FloatingLogTest() { StartYard(); }

  static FactoryDropInRiverProxy& River() { return *Factory().factoryDropInRiverProxy; }
  // Starts above the east bank at x 2.6 and aims at the water at x 0.75 with the same z, so z
  // alone chooses where along the river the log lands.
  static Handle<RigidWoodMonoView> Throw(float z, double gain = 0, std::string key = "wood_0") {
    return River().CreateNewWood({{2.6f, 1, z}, kZero, kOne}, {0.75f, -2.25f, z}, gain, key, 1.2f);
  }
  // Sums zones 0 to 59, so a log that piled up in an unexpected one of them is noticed too.
  static int WoodInPile() {
    int count = 0;
    for (int zone = 0; zone < 60; ++zone) count += RiverPilePlace::GetPileZoneWoodCount(zone);
    return count;
  }
};

TEST_F(FloatingLogTest, PaysOnceDriftsToTheNetAndDisappears) {
  // Watched from the yard it drifts out of sight; watched from the net it drifts into sight.
  for (const char* look : {"look 0 0", "look 0 44"}) {
    SCOPED_TRACE(look);
    Play(look);
    const double before = Coin();
    const Handle<RigidWoodMonoView> log =
        Throw(-3, 70, "wood_2");  // The net's belt leaves it alone.
    RunFor(0.2f);
    EXPECT_EQ(Coin(), before);
    RunFor(4);
    EXPECT_EQ(Coin(), before + 70);

    bool wasSimplified = false;
    // A failed expectation ends the wait at once, so one stray log does not report itself over and
    // over. Otherwise it ends when the proxy offers this log under its own key.
    EXPECT_TRUE(RunUntil(
        [&] {
          wasSimplified |= !log->Enabled();
          EXPECT_NEAR(log->CurrentPosition().y, -2.25f, 0.2f);
          EXPECT_LT(std::abs(log->CurrentPosition().x), 2);
          return HasFailure() || River().GetRigidWoodMonoView("wood_2") == log;
        },
        30));
    EXPECT_TRUE(wasSimplified);
    EXPECT_FALSE(River().GetRigidWoodMonoView("wood_3"));

    EXPECT_TRUE(RunUntil([] { return River().ActiveWood().empty(); }, 21));
    EXPECT_EQ(Coin(), before + 70);
    EXPECT_EQ(WoodInPile(), 0);
    EXPECT_TRUE(log->Enabled() && !log->GetNode().ActiveSelf()) << "parked, and fit for reuse";
  }
}

TEST_F(FloatingLogTest, WhatFallsOffABeltOnEitherBankEndsAfloatAndPaysNothing) {
  for (const float side : {-1.f, 1.f}) {
    const Vec3 beltEnd{2.2f * side, 0.7f, -3};
    const Handle<RigidWoodMonoView> pad =
        River().CreateNewWood({beltEnd, kZero, kOne}, beltEnd - kRight * side, 0, "wood_4_1", 0.6f);
    RunFor(3);
    EXPECT_NEAR(pad->CurrentPosition().y, -2.25f, 0.2f);
    // It started at z -3, so passing -2 shows that it was carried along and did not just sink in
    // place.
    EXPECT_GT(pad->CurrentPosition().z, -2);
  }
  EXPECT_EQ(Coin(), 0);
}

TEST_F(FloatingLogTest, CrowdedRiverShortensLivesAndThenPushesOutOffcutsFirst) {
  const Handle<RigidWoodMonoView> oldest = Throw(0);
  const Handle<RigidWoodMonoView> stick = Throw(0, 0, "wood_3");
  // The counter is the number of pieces already afloat before the throw. Up to 192 a new log gets
  // the full 180, and from 193 to 384 only 2 to 10. The test runs no time, so no short life ends
  // meanwhile.
  for (int afloat = 2; afloat <= 384; ++afloat) {
    const float life = Throw(0)->RemainingLife();
    ASSERT_TRUE(afloat <= 192 ? life == 180 : life >= 2 && life <= 10) << afloat;
  }
  // With 385 afloat a further throw pushes one out. The stick goes first although the oldest log
  // has been there longer, and the newcomer gets the full 180.
  EXPECT_EQ(Throw(0)->RemainingLife(), 180);
  EXPECT_FALSE(stick->GetNode().ActiveSelf());
  EXPECT_EQ(River().ActiveWood().front(), oldest);

  // With the stick gone, the oldest log is the one to go. Its object comes straight back as the
  // new log, so the number afloat stays 385.
  EXPECT_EQ(Throw(0), oldest) << "pushed out, and thrown again";
  EXPECT_EQ(River().ActiveWood().size(), 385u);
}

TEST_F(FloatingLogTest, ALogWhoseLifeEndsInADriftStepStaysOutOfThePile) {
  Play("look 0 -20");
  const Handle<RigidWoodMonoView> log = Throw(30);
  ASSERT_TRUE(RunUntil([&] { return !log->Enabled(); }, 4));
  // One step that is due for both the drift and the view decision.
  log->TickPhysicsOptimizer(200);
  EXPECT_TRUE(River().ActiveWood().empty());
  EXPECT_FALSE(log->GetNode().Get<RigidWoodPhysicsOptimizer>()->IsSimpleMode());
  EXPECT_EQ(WoodInPile(), 0);
}

TEST_F(FloatingLogTest, LeavingTheFactoryFreesThePile) {
  Play("look 0 -20");
  // Spreads the logs from z 25 to 32.6, because a single zone has places for only eight.
  for (int i = 0; i < 20; ++i) Throw(25 + 0.4f * static_cast<float>(i));
  RunFor(3);
  ASSERT_EQ(WoodInPile(), 20);
  River().ClearData();
  EXPECT_EQ(WoodInPile(), 0);
}

}  // namespace
}  // namespace millrace
