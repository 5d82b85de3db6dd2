/*
 * Drives a robot arm and a queue line frame by frame and checks where the hand and the queued
 * items end up. The fixture puts one arm into a started factory, and its helpers alternate the
 * arm's Update with an engine Step until the arm is idle. The queue line needs only the engine and
 * gets its frames from a feeding loop in its test.
 */
#include "floors/robots/queue_line.h"
#include "floors/robots/robotic_view.h"
#include "support/station_test.h"

namespace millrace {
namespace {

class RobotArmTest : public StationTest {
 protected:
  void SetUp() override {
    StartWith({});
    arm.emplace(SpawnYaml(
        "{use: Prefab/Floor/Parts/RobotArm, with: {size: 0.75}, pos: [4, 0, 2], rot: [0, 70, 0]}"));
    // Read before SetData, so that later checks against it also show that SetData leaves the pose
    // alone.
    rest = arm->GripperPosition();
    arm->SetData();
  }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      arm->Update();
      Step();
    }
  }
  // The highest that the gripper gets on its way.
  float Jump(Vec3 to) {
    float top = 0;
    // Samples before each Tick, so the start counts but the landing itself does not.
    for (arm->MoveToTarget(to, {}); !arm->IsIdle(); Tick()) {
      top = std::max(top, arm->GripperPosition().y);
    }
    return top;
  }

  std::optional<RoboticView> arm;
  Vec3 rest;
};

TEST_F(RobotArmTest, TheHandStaysOnTheGripperPointAndHangsStraightDown) {
  const Handle<Node> grip = arm->Trans->Find("CoreArm/Arm/Turret/Shoulder/Elbow/Wrist/Grip");
  for (int frame = 0; frame < 30; ++frame) {
    Tick();
    ASSERT_THAT(arm->GripperPosition(), IsNear(rest)) << "a new arm strays";
  }
  // Near, behind, over its own foot, and beyond the length of its limbs.
  for (const Vec3 to : {Vec3(5, 0.5f, 3), Vec3(2, 1, 1), Vec3(4, 2, 2), Vec3(9, 0.2f, -1)}) {
    for (arm->MoveToTarget(to, {}); !arm->IsIdle();) {
      Tick();
      ASSERT_THAT(grip->Position(), IsNear(arm->GripperPosition(), 0.01f));
      ASSERT_THAT(grip->Up(), IsNear(kUp, 0.01f));
    }
    EXPECT_THAT(grip->Position(), IsNear(to, 0.01f));
  }
  Tick(60);
  EXPECT_THAT(grip->Position(), IsNear(rest, 0.01f));
}

TEST_F(RobotArmTest, AJumpRisesWithItsLengthBetweenAFloorAndACeiling) {
  arm->State = RoboticState::MoveToTakeItem;
  arm->jumpDuration = 1;
  struct Case {
    float y, length, rise;
  };
  for (const auto [y, length, rise] : {Case{1, 1, 0.5f}, Case{1, 10, 3}, Case{4, 10, 1}}) {
    // This first jump only brings the gripper to the start, so that the measured one is level and
    // exactly that long.
    Jump({0, y, 0});
    EXPECT_NEAR(Jump({length, y, 0}) - y, rise, 0.01f) << length << " long at " << y;
  }
}

TEST_F(RobotArmTest, AJumpKeepsItsOwnPaceAndLandsOnceOnAMovingTarget) {
  Boost();
  arm->SetLocalSpeedMul(0.25f);
  const Handle<Node> target = Node::Create("Target");
  int landings = 0;
  arm->MoveToTarget(target, [&] { ++landings; });
  int frames = 0;
  for (; !arm->IsIdle(); ++frames) {
    // Moved before the Tick, so that the arm's last Update has already seen the target's final
    // place.
    target->SetPosition(target->Position() + kRight * 0.1f);
    Tick();
  }
  EXPECT_NEAR(frames * kFrame, 0.4f, 1.1f * kFrame);
  EXPECT_THAT(arm->GripperPosition(), IsNear(target->Position()));

  // Cut short after three frames: this jump's callback must not run, so landings stays at 1.
  arm->MoveToTarget(target, [&] { ++landings; });
  Tick(3);
  arm->ClearData();
  arm->SetData();
  Tick(60);
  EXPECT_EQ(landings, 1);
  EXPECT_THAT(arm->GripperPosition(), IsNear(rest));
}

using QueueLineTest = EngineTest;

TEST_F(QueueLineTest, FillsUpByItselfAndMovesUpWhenTheHeadIsTaken) {
  QueueLine line(kZero, {0, 0, 2.3f}, 0.4f, 0.5f);
  std::vector<Handle<Node>> items;
  const auto feed = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      if (line.CanAddNewMember()) {
        line.TryAdd(std::make_unique<QueueMember>(items.emplace_back(Node::Create("Beam"))));
      }
      line.Update(kFrame);
    }
  };
  feed(20);
  EXPECT_EQ(line.GetFirstMember(), nullptr) << "the head is still sliding";
  feed(300);
  // Places lie 0.4 apart, back from the head at 2.3: 2.3, 1.9, 1.5, 1.1, 0.7 and 0.3. So six fit,
  // and the third rests at 1.5.
  ASSERT_EQ(items.size(), 6u);
  EXPECT_THAT(items[2]->Position(), IsNear(Vec3(0, 0, 1.5f)));

  line.Remove(line.GetFirstMember());
  Step();
  EXPECT_FALSE(items[0]);
  feed(60);
  EXPECT_EQ(line.GetFirstMember()->Trans, items[1]);
  EXPECT_THAT(items[2]->Position(), IsNear(Vec3(0, 0, 1.9f)));
  EXPECT_EQ(items.size(), 7u);

  line.ClearData();
  Step();
  EXPECT_THAT(items, testing::Each(testing::IsFalse()));
}

}  // namespace
}  // namespace millrace
