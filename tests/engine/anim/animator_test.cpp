/*
 * Checks how an Animator built from YAML picks its state, poses nodes, fires events and reports
 * bad content. The tests spawn a tree, set parameters, move time on either by frames or by hand,
 * and compare the result with numbers worked out from the YAML. Position tracks add to a node's
 * rest pose and scale tracks multiply it, so the expected poses combine both. Fired event names
 * gather in a list on the fixture, which has to be emptied between animators that are compared.
 */
#include "engine/anim/animator.h"

#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Work is 0.4 long and loops, with its last event right at the end of the cycle. Arm rests at y 2,
// so the y track takes it down to 1 at 0.2 and back. Create lasts 1 and then hands over to Idle.
constexpr const char* kSaw = R"(
  Animator:
    states:
      Idle:
      Work:
        when: PlayWork
        loop: true
        events: {0: Begin, 0.25: Cut, 0.4: End}
        tracks:
          Arm: {y: {0: 0, 0.2: -1, 0.4: 0}}
          Arm/Blade: {rotZ: {0: 0, 0.4: 720}}
      Create:
        on: PlayCreate
        then: Idle
        tracks: {Arm: {scale: {0: 0, 1: 1}}}
  children:
    Arm: {pos: [0, 2, 0], scale: 2, children: {Blade: }}
)";

class AnimatorTest : public EngineTest {
 protected:
  // The recorder is added after the spawn, so an event fired while the node is being spawned would
  // not be in the list.
  Handle<Animator> Make(const std::string& yaml) {
    const Handle<Animator> animator = SpawnYaml(yaml)->Get<Animator>();
    animator->onEvent.Add(nullptr, [this](std::string_view name) { events.emplace_back(name); });
    return animator;
  }
  // The path has to name an existing node, as the result is dereferenced unchecked.
  static Node& At(Animator* animator, std::string_view path) {
    return *animator->GetNode().Find(path);
  }

  std::vector<std::string> events;
};

// Three walls match Wall_*, and spread: 1 shares their starts over one second after the delay:
// 0.5, 1.0 and 1.5. With 0.5 of keys the last one ends at 2, the clip length.
TEST_F(AnimatorTest, BuildsUpPieceByPieceEachTimeItIsShown) {
  const auto house = Make(R"(
    Animator:
      states:
        Build:
          tracks:
            Walls/Wall_*: {delay: 0.5, spread: 1, scale: {0: 0, 0.5: 1}, y: {0: 4, 0.5 InQuad: 0}}
            Dust: {active: {0: true, 1: false}, alpha: {0: 1, 1: 0}}
    children:
      Dust: {active: false}
      Walls:
        children:
          Floor:
          Wall_${i}: {pos: [0, 1, 0], scale: 2, repeat: {count: 3, step: [1, 0, 0]}}
  )");
  EXPECT_FLOAT_EQ(house->LongestClipLength(), 2);

  // The second showing must give the same numbers, which fails if offsets are added to the pose
  // left by the first one instead of the rest pose.
  for (int showing = 0; showing < 2; ++showing) {
    // No frame has run yet: the first keys already apply when the node is shown, even to a wall
    // still in its delay.
    EXPECT_EQ(At(house, "Walls/Wall_1").LocalScale(), kZero);
    EXPECT_TRUE(At(house, "Dust").ActiveSelf());
    RunFor(0.75f);
    // The YAML gives Dust no CanvasGroup, so the alpha track has to bring one.
    EXPECT_NEAR(At(house, "Dust").Get<CanvasGroup>()->alpha, 0.25f, 1e-3f);
    RunFor(0.5f);
    EXPECT_FALSE(At(house, "Dust").ActiveSelf());
    EXPECT_EQ(At(house, "Walls/Floor").LocalScale(), kOne);
    EXPECT_EQ(At(house, "Walls/Wall_1").LocalScale(), Vec3(2));
    // At 1.25 Wall_2 is halfway through its keys. Scale is 0.5 of the resting 2, and InQuad has
    // covered a quarter of the drop from 4, leaving 3 above the resting y of 1.
    EXPECT_THAT(At(house, "Walls/Wall_2").LocalScale(), IsNear(kOne));
    EXPECT_THAT(At(house, "Walls/Wall_2").LocalPosition(), IsNear(Vec3(1, 4, 0)));
    EXPECT_EQ(At(house, "Walls/Wall_3").LocalScale(), kZero);
    RunFor(5);
    EXPECT_EQ(At(house, "Walls/Wall_3").LocalPosition(), Vec3(2, 1, 0));

    house->GetNode().SetActive(false);
    house->GetNode().SetActive(true);
  }
}

// At speed 2, 1.05 seconds play 2.1 of animation. Create takes 1 of it, two Work cycles take 0.8,
// and the last 0.3 passes Begin and Cut but not End. There the arm is halfway back from -1, so y
// is 2 - 0.5.
TEST_F(AnimatorTest, OneLongStepEndsWhereManyFramesDo) {
  const auto play = [&](bool byHand) {
    const auto saw = Make(kSaw);
    saw->SetSpeed(2);
    saw->SetTrigger("PlayCreate");
    saw->SetBool("PlayWork", true);
    // By hand, the frames must add nothing, so that Advance alone supplies the time.
    saw->SetEnabled(!byHand);
    RunFor(1.05f);
    if (byHand) saw->Advance(1.05f);
    // Stops this saw from following the frames, or it would add its events to those of the next
    // run.
    saw->SetManual(true);
    return std::pair(std::exchange(events, {}), At(saw, "Arm").LocalPosition());
  };
  const auto [frameEvents, framePosition] = play(false);
  const auto [handEvents, handPosition] = play(true);

  EXPECT_THAT(frameEvents,
              ElementsAre("Begin", "Cut", "End", "Begin", "Cut", "End", "Begin", "Cut"));
  EXPECT_EQ(handEvents, frameEvents);
  EXPECT_THAT(framePosition, IsNear(Vec3(0, 1.5f, 0)));
  EXPECT_THAT(handPosition, IsNear(framePosition));
}

// Ten seconds would hold 25 cycles. Each way of stopping, used from inside the Cut handler, must
// also drop the rest of the step, so neither End nor another Begin follows.
TEST_F(AnimatorTest, AHandlerEndsTheCycleInTheMiddleOfALongStep) {
  const std::function<void(Animator&)> ways[] = {
      [](Animator& saw) { saw.SetBool("PlayWork", false); }, [](Animator& saw) { saw.Rebind(); },
      [](Animator& saw) { saw.SetSpeed(0); },
      [](Animator& saw) { saw.GetNode().SetActive(false); }};
  for (const auto& stop : ways) {
    const auto saw = Make(kSaw);
    saw->onEvent.Add(nullptr, [&](std::string_view name) {
      if (name == "Cut") stop(*saw);
    });
    saw->SetBool("PlayWork", true);
    saw->Advance(10);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("Begin", "Cut"));
  }
}

// When several conditions hold, the state listed last wins. Walk reaches a quarter of its z of 2
// after 0.25 of its one second fade.
TEST_F(AnimatorTest, TheLastStateThatHoldsFadesIn) {
  const auto worker = Make(R"(
    Animator:
      states:
        Walk: {when: speed > 0.1, fade: 1, tracks: {.: {z: 2}}}
        Hold: {when: Carrying}
        Carry: {when: [speed > 0.1, Carrying], loop: true, length: 1, finish: true}
  )");
  const auto stateAfter = [&](float speed, bool carrying, float seconds) {
    worker->SetFloat("speed", speed);
    worker->SetBool("Carrying", carrying);
    worker->Advance(seconds);
    return worker->CurrentState();
  };
  EXPECT_EQ(stateAfter(0.5f, false, 0.25f), "Walk");
  EXPECT_THAT(worker->GetNode().Position(), IsNear(Vec3(0, 0, 0.5f)));
  EXPECT_EQ(stateAfter(0.5f, true, 1.5f), "Carry");
  // Carry has neither a fade nor tracks, so the node is back at rest at once.
  EXPECT_EQ(worker->GetNode().Position(), kZero);
  // Carry is at 1.9 of its one second loop and, with finish: true, plays the cycle out although
  // speed no longer holds. The next 0.2 crosses 2.0 and lets Hold in.
  EXPECT_EQ(stateAfter(0, true, 0.4f), "Carry");
  EXPECT_EQ(stateAfter(0, true, 0.2f), "Hold");
  // A step of zero length is enough to change state, and with no condition met the name is empty.
  EXPECT_EQ(stateAfter(0, false, 0), "");
}

// The clone copies an arm that stands at y 1, yet must start from 2. Taking the copied pose as its
// rest would shift its whole animation by -1.
TEST_F(AnimatorTest, ACloneMadeInMidMotionKnowsTheRestPose) {
  const auto saw = Make(kSaw);
  saw->SetBool("PlayWork", true);
  saw->Advance(0.2f);
  const auto clone = Node::Instantiate(&saw->GetNode())->Get<Animator>();
  EXPECT_THAT(At(saw, "Arm").LocalPosition(), IsNear(Vec3(0, 1, 0)));
  EXPECT_EQ(At(clone, "Arm").LocalPosition(), Vec3(0, 2, 0));
}

// The file's own params serve as defaults, which with: replaces. The single state has no condition
// and poses the node without a frame having run.
TEST_F(AnimatorTest, SharesAFileWithParameters) {
  Resources::Provide("Anim/test_bob.yaml",
                     "{params: {height: 1}, Bob: {tracks: {.: {y: $height}}}}");
  EXPECT_EQ(SpawnYaml("Animator: Anim/test_bob")->Position().y, 1);
  EXPECT_EQ(SpawnYaml("Animator: {states: {use: Anim/test_bob, with: {height: 3}}}")->Position().y,
            3);
}

TEST_F(AnimatorTest, EverySharedAnimationLoads) {
  // LoadAnimation takes the name without its extension, which List leaves on.
  for (const std::string& file : Resources::List("Anim")) {
    EXPECT_TRUE(LoadAnimation(file.substr(0, file.rfind('.')))) << file;
  }
}

// Each case must yield exactly one error, also after a frame has run. The states are spliced into
// a single line of YAML, hence the :1: in the messages.
TEST_F(AnimatorTest, BadContentIsReported) {
  const std::pair<std::string, std::string> cases[] = {
      {"{A: {tracks: {Nobody: {y: 1}}}}", "has no 'Nobody'"},
      {"{A: {tracks: {.: {height: 1}}}}", ":1: unknown field 'height'"},
      {"{A: {tracks: {.: {y: {1: 0, 0.5: 1}}}}}", ":1: keys must be in order"},
      {"{A: {tracks: {.: {y: {1 Wobble: 0}}}}}", ":1: 'Wobble' is none of"},
      {"{A: {length: 1, events: {2: Late}}}", ":1: the event lies outside"},
      {"{A: {then: B}}", ":1: there is no state 'B'"},
      {"{A: {when: a = 1}}", ":1: expected 'name'"},
      {"Anim/nothing", ":1: there is no resource"},
      {"{A: {then: B}, B: {then: A}}", "goes round without taking time"}};
  for (const auto& [states, problem] : cases) {
    const Handle<Node> node = SpawnYaml("Animator: {states: " + states + "}");
    // Bad content may or may not leave a node behind, and one that stays must not reach the next
    // case.
    if (node) node->Destroy();
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(problem))) << states;
  }
}

}  // namespace
}  // namespace millrace
