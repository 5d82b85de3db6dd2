/*
 * Checks rigid bodies, overlap and ray queries, and the way a press finds its receiver. The scenes
 * are small enough for the expected values to be worked out by hand from mass, gravity, friction
 * and box sizes. Bodies move in fixed physics steps while frames run at their own rate, so the
 * tests either run frames of one step each or allow for the difference. Queries need no frame and
 * must see poses as they were last set.
 */
#include "engine/physics/physics.h"

#include "engine/core/frame_time.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/tap_receiver.h"
#include "engine/scene/camera.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

class PhysicsTest : public EngineTest {
 protected:
  // Lies along z, reaching 0.6 each way, and comes to rest on the floor at y 0.2, its radius.
  Handle<Rigidbody> Log(Vec3 position) {
    const Handle<Node> node =
        SpawnYaml("{Rigidbody: , CapsuleCollider: {radius: 0.2, height: 1.2, axis: Z}}");
    node->SetPosition(position);
    return node->Get<Rigidbody>();
  }
  // The box is 2 thick and centred at -1, so its top is at y 0.
  void AddFloor() { SpawnYaml("{pos: [0, -1, 0], BoxCollider: [100, 2, 100]}"); }
};

// Fifty steps make one second. The velocity change gives 1 whatever the mass, the acceleration
// adds 3, and the force of 4 on mass 2 adds 2 along z. The position is allowed 0.15, as summing in
// steps differs from the exact curve.
TEST_F(PhysicsTest, ForcesAddUpTheSameWithOrWithoutACollider) {
  for (const bool solid : {true, false}) {
    const auto log = Log(kZero);
    log->GetNode().Get<Collider>()->SetEnabled(solid);
    log->mass = 2;
    log->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    for (int step = 0; step < 50; ++step) {
      // A force acts for one step only, so both are added again before each.
      log->AddForce({0, 0, 4});
      log->AddForce({3, 0, 0}, ForceMode::Acceleration);
      RunFrame(FrameTime::kPhysicsStep);
    }
    EXPECT_THAT(log->Velocity(), IsNear(Vec3(4, -9.81f, 2)));
    EXPECT_THAT(log->GetNode().Position(), IsNear(Vec3(2.5f, -4.9f, 1), 0.15f));
    log->GetNode().SetActive(false);
  }
}

// Free fall from y 1 ends at 1 - 4.9 = -3.9, where a body that ignores the floor arrives. Drag 25
// halves the speed in each step of 0.02, so it settles near 0.2 a second and the log ends at 0.8.
TEST_F(PhysicsTest, EachSwitchChangesWhereALogEndsUp) {
  AddFloor();
  struct Case {
    std::function<void(Rigidbody&)> set;
    float height;
  };
  const Case cases[] = {
      {[](Rigidbody&) {}, 0.2f},
      {[](Rigidbody& log) { log.useGravity = false; }, 1},
      {[](Rigidbody& log) { log.isKinematic = true; }, 1},
      {[](Rigidbody& log) { log.Sleep(); }, 1},
      {[](Rigidbody& log) { log.drag = 25; }, 0.8f},
      {[](Rigidbody& log) { log.detectCollisions = false; }, -3.9f},
      {[](Rigidbody& log) { log.GetNode().Get<Collider>()->isTrigger = true; }, -3.9f}};
  for (const auto& [set, height] : cases) {
    const auto log = Log({0, 1, 0});
    set(*log);
    RunFor(1);
    EXPECT_NEAR(log->GetNode().Position().y, height, height < 0 ? 0.3f : 0.03f);
    log->GetNode().SetActive(false);
  }
}

TEST_F(PhysicsTest, AContactHasTheLowerFriction) {
  AddFloor();
  const Handle<Node> crate =
      SpawnYaml("{Rigidbody: , BoxCollider: {center: [0, 0.5, 0], friction: 0.2}}");
  crate->Get<Rigidbody>()->SetVelocity({0, 0, 5});
  RunFor(1);
  // With friction 0.2 the crate loses 1.96 in a second. The floor sets no value of its own, and
  // the lower of the two must count.
  EXPECT_NEAR(crate->Get<Rigidbody>()->Velocity().z, 5 - 0.2f * 9.81f, 0.1f);
  EXPECT_NEAR(crate->Position().y, 0, 0.02f);
}

TEST_F(PhysicsTest, ABodyGlidesInEveryFrameAndCanBePutElsewhere) {
  const auto log = Log(kZero);
  Node& node = log->GetNode();
  log->useGravity = false;
  log->SetVelocity({0, 0, 6});
  Step(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = node.Position().z;
    Step();
    EXPECT_NEAR(node.Position().z - before, 0.1f, 1e-3f);
  }
  node.SetPosition({9, 0, 0});
  Step();
  // A step may follow the move within the same frame and add up to 0.12.
  EXPECT_THAT(node.Position(), IsNear(Vec3(9, 0, 0), 0.13f));
}

TEST_F(PhysicsTest, APileComesOutTheSameEveryTime) {
  const auto pile = [&] {
    // Without a fresh start the second pile would land among the first one's logs.
    Restart();
    AddFloor();
    std::vector<Handle<Rigidbody>> logs;
    for (int i = 0; i < 40; ++i)
      logs.push_back(Log(Vec3(i % 3, 1 + i, i % 5) * Vec3(0.1f, 0.5f, 0.2f)));
    RunFor(3);
    std::vector<Vec3> positions;
    for (const auto& log : logs) positions.push_back(log->GetNode().Position());
    return positions;
  };
  const std::vector<Vec3> first = pile();
  for (const Vec3 position : first) EXPECT_GT(position.y, 0.1f);
  // Compared exactly, so any dependence on addresses or leftover state between runs would show.
  EXPECT_EQ(pile(), first);
}

// At scale 2 the truck is 1 wide and 8 long. With the query's half size of 0.5 they touch up to
// 1.0 in x and 4.5 in z. After the turn, (12, 0, 2) lies on its long axis and (12, 0, -2) well
// beside it. No frame runs between the move and the query.
TEST_F(PhysicsTest, OverlapsFollowTurnedAndMovedBoxesAtOnce) {
  const Handle<Node> truck = SpawnYaml("{layer: CarOb, scale: 2, BoxCollider: [0.5, 0.5, 4]}");
  std::array<Handle<Collider>, 2> hits;
  const auto touches = [&](Vec3 center, LayerMask layers = MaskOf(Layer::CarOb)) {
    return Physics::OverlapBox(center, Vec3(0.5f), kNoRotation, layers, hits);
  };
  EXPECT_EQ(touches(kZero), 1);
  EXPECT_EQ(touches(kZero, MaskOf(Layer::Customer)), 0);
  EXPECT_EQ(touches({0.99f, 0, 4.49f}), 1);
  EXPECT_EQ(touches({1.01f, 0, 0}), 0);
  truck->SetPose({10, 0, 0}, Euler(0, 45, 0));
  EXPECT_EQ(touches({12, 0, 2}), 1);
  EXPECT_EQ(touches({12, 0, -2}), 0);

  for (int i = 0; i < 3; ++i) Log(kZero);
  // Three logs are there, but the count stops at the two places in the result array. The log's
  // reach of 0.6 plus 0.5 sets the limit at 1.1.
  EXPECT_EQ(touches({0, 0, 1.09f}, kAllLayers), 2);
  EXPECT_EQ(touches({0, 0, 1.11f}, kAllLayers), 0);
}

// Around holds the ray's origin, so the ray never enters it and it is no hit. Far is turned by 45
// degrees and shows an edge, which lies the square root of 2 before its centre.
TEST_F(PhysicsTest, ARayFindsWhatItEntersNearestFirst) {
  SpawnYaml(R"(
    children:
      Far: {pos: [0, 0, 500], rot: [0, 45, 0], layer: FloorUI, BoxCollider: 2}
      Near: {pos: [0, 0, 5], CapsuleCollider: {radius: 0.5}}
      Around: {BoxCollider: 1}
      Behind: {pos: [0, 0, -5], BoxCollider: 1}
      Beside: {pos: [2, 0, 7], BoxCollider: 1}
      Hidden: {pos: [0, 0, 2], active: false, BoxCollider: 1}
  )");
  const std::vector<RaycastHit> hits = Physics::RaycastAll({kZero, kForward});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_THAT(hits[0].point, IsNear(Vec3(0, 0, 4.5f), 0.02f));
  EXPECT_NEAR(hits[1].distance, 500 - std::sqrt(2.f), 0.01f);
  EXPECT_EQ(Physics::Raycast({kZero, kForward}, MaskOf(Layer::FloorUI))->collider,
            hits[1].collider);
  // The nearest surface is at 4.5, just out of reach.
  EXPECT_FALSE(Physics::Raycast({kZero, kForward}, kAllLayers, 4));
}

// Writes one character per call, so that a single string shows both the calls and their order.
struct TapLog : TapReceiver {
  void OnMouseDown() override { heard += 'v'; }
  void OnMouseDrag() override { heard += '-'; }
  void OnMouseUp() override { heard += '^'; }

  std::string heard;
};

// Fence is nearest but receives no taps, so the press goes through it to House. The pointer then
// moves off the house to where the broad Hill lies behind, yet the drag and the release must still
// go to House, and Hill hears nothing.
TEST_F(PhysicsTest, APressBelongsToTheNearestReceiverUntilItIsReleased) {
  const Handle<Node> scene = SpawnYaml(R"(
    children:
      Camera: {tag: MainCamera, Camera: }
      Fence: {pos: [0, 0, 3], BoxCollider: 1}
      Hill: {pos: [0, 0, 9], BoxCollider: [99, 99, 1]}
      House: {pos: [0, 0, 6], BoxCollider: 1}
  )");
  const auto hill = scene->Find("Hill")->Add<TapLog>();
  const auto house = scene->Find("House")->Add<TapLog>();
  const auto point = [&](Vec2 at, bool held) {
    Input::Get().FeedPointer(at, held);
    Step();
  };
  point(Camera::Main()->WorldToScreen({0, 0, 6}), true);
  point({5, 5}, true);
  point({5, 5}, false);
  Step();
  EXPECT_EQ(house->heard, "v-^");
  EXPECT_EQ(hill->heard, "");
}

}  // namespace
}  // namespace millrace
