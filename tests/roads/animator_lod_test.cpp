/*
 * Checks that animators out of the camera's view are updated less often without losing their
 * events. Each model adds its letter to one shared string at every beat, while the scheduler and
 * the engine advance frame by frame. BeatsOf empties that string, so each call tells only of its
 * own frames.
 */
#include "roads/animator_lod_mono.h"
#include "roads/animator_lod_scheduler.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

class AnimatorLODTest : public EngineTest {
 protected:
  AnimatorLODTest() { SpawnYaml("{tag: MainCamera, Camera: }"); }

  // Adds its letter to `beats` four times in a second of animation. The view is 5 high each way.
  Handle<Node> Metronome(char letter, float y, const std::string& more = "AnimatorLODMono: ") {
    const Handle<Node> node =
        SpawnYaml("{Animator: {states: {Tick: {loop: true, length: 0.25, events: {0.1: Beat}}}}, " +
                  more + "}");
    node->SetPosition({0, y, 5});
    node->Get<Animator>()->onEvent.Add(nullptr, [=, this](auto) { beats += letter; });
    return node;
  }
  std::string BeatsOf(int frames) {
    for (int i = 0; i < frames; ++i) {
      AnimatorLODScheduler::Instance().Tick(kFrame);
      Step();
    }
    return std::exchange(beats, {});
  }

  std::string beats;
};

TEST_F(AnimatorLODTest, OutOfViewEventsComeLateButAllCome) {
  const Handle<Node> model = Metronome('a', 20);
  EXPECT_EQ(BeatsOf(58), "");
  // The whole second is made up at once, with all four of its beats.
  EXPECT_EQ(BeatsOf(4), "aaaa");
  model->SetPosition({0, 5.4f, 5});
  EXPECT_EQ(BeatsOf(30), "aa");
}

TEST_F(AnimatorLODTest, AColliderCountsAsTheModelAndNoRateMeansFrozen) {
  // The box reaches from 8 down to 4, inside the view, so a runs at full rate: eight beats in two
  // seconds. Judged by its point alone, b is outside and stands still.
  Metronome('a', 8, "BoxCollider: 8, AnimatorLODMono: 0");
  Metronome('b', 8,
            "BoxCollider: 8, AnimatorLODMono: {outOfViewFps: 0, ForceUsePointViewCheck: true}");
  EXPECT_EQ(BeatsOf(120), "aaaaaaaa");
}

TEST_F(AnimatorLODTest, TheNewestIsServedFirstAndTheBudgetGrows) {
  for (const char letter : {'a', 'b', 'c'}) Metronome(letter, 20);
  std::string first;
  for (int frame = 0; frame < 70 && first.empty(); ++frame) first = BeatsOf(1);
  EXPECT_EQ(first, "cccc");
  // One model was served in the first frame; now two are.
  EXPECT_EQ(BeatsOf(1), "bbbbaaaa");
}

TEST_F(AnimatorLODTest, AnEventMayHideAModelThatIsStillWaiting) {
  const Handle<Node> waiting = Metronome('a', 20);
  Metronome('b', 20)->Get<Animator>()->onEvent.Add(nullptr,
                                                   [&](auto) { waiting->SetActive(false); });
  // The newer b goes first, and its event hides the other before its turn.
  EXPECT_EQ(BeatsOf(70), "bbbb");
}

}  // namespace
}  // namespace millrace
