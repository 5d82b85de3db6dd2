/*
 * Checks tweens and sequences against positions worked out from elapsed time. SlideTo moves the
 * fixture's node along x at constant speed for one second, so its position tells how far the tween
 * has come, while Record notes callbacks in the order they run. Tweens advance as RunFor or Step
 * moves time on.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Tween SlideTo(float x) { return tween::Move(node, Axis::X, x, 1).SetEase(Ease::Linear); }
  Action Record(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  float X() const { return node->Position().x; }

  Handle<Node> node = Node::Create("Mover");
  std::vector<std::string> calls;
};

TEST_F(TweenTest, FollowsALiveTimeScaleAndEndsExactly) {
  const Tween tween = SlideTo(10).SetDelay(0.5f).OnComplete(Record("done"));
  EXPECT_TRUE(tween.IsPlaying());
  RunFor(1);
  EXPECT_NEAR(X(), 5, 0.01);
  // Half a second of the slide is left; at double speed it takes 0.25 seconds, so the 0.3 below
  // are enough.
  tween.SetTimeScale(2);
  RunFor(0.3f);
  EXPECT_EQ(X(), 10);
  EXPECT_FALSE(tween.IsActive());
  // Completing a finished tween must not run its callback again.
  tween.Complete();
  EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(TweenTest, ASequenceStartsEachStepWhereTheLastEnded) {
  // The slide takes 0 to 1 with the scaling beside it, the pause 1 to 2, and the second slide 2 to
  // 3. At 2.5 that slide is halfway from 10 to 20, so it must start from where the first one
  // ended.
  const Sequence sequence = Sequence::Create(node)
                                .Append(SlideTo(10).OnComplete(Record("there")))
                                .Join(tween::Scale(node, 2, 0.5f))
                                .AppendInterval(1)
                                .AppendCallback(Record("rested"))
                                .Append(SlideTo(20))
                                .InsertCallback(0.25f, Record("early"));
  sequence.OnComplete(Record("done"));

  RunFor(2.5f);
  EXPECT_NEAR(X(), 15, 0.01);
  EXPECT_EQ(node->LocalScale(), Vec3(2));
  sequence.Complete();
  EXPECT_EQ(X(), 20);
  EXPECT_THAT(calls, ElementsAre("early", "there", "rested", "done"));
}

TEST_F(TweenTest, LoopsGoBackAndForthAndRepeatTheirCallbacks) {
  const Tween yoyo = SlideTo(10).SetLoops(Tween::kForever, LoopType::Yoyo);
  Sequence::Create(node).AppendInterval(1).AppendCallback(Record("lap")).SetLoops(3);
  RunFor(5.25f);
  // Five whole passes end at 10, and a quarter of the way back is 7.5.
  EXPECT_NEAR(X(), 7.5, 0.01);
  EXPECT_THAT(calls, ElementsAre("lap", "lap", "lap"));
  EXPECT_TRUE(yoyo.IsPlaying());
}

TEST_F(TweenTest, NothingRunsAfterAKillOrTheTargetsEnd) {
  const Tween killsItself = SlideTo(1).OnComplete(Record("killed"));
  killsItself.OnUpdate([=] { killsItself.Kill(); });
  const Tween orphan = SlideTo(1).OnComplete(Record("orphan"));
  Step();
  node->Destroy();
  RunFor(2);
  EXPECT_FALSE(orphan.IsActive());
  EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTest, ItCanBeCompletedFromItsOwnUpdate) {
  Tween tween;
  // The callback refers to the variable, which holds the tween by the time a step runs it.
  tween = SlideTo(10).OnUpdate([&] { tween.Complete(); }).OnComplete(Record("done"));
  Step(2);
  EXPECT_EQ(X(), 10);
  EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(TweenTest, ASequenceCanEndInAnEndlessTween) {
  const Sequence sequence = Sequence::Create(nullptr)
                                .AppendCallback(Record("begun"))
                                .Append(SlideTo(10).SetLoops(Tween::kForever, LoopType::Yoyo));
  RunFor(1.25f);
  EXPECT_NEAR(X(), 7.5, 0.01);
  sequence.Complete();
  EXPECT_FALSE(sequence.IsActive());
  // An endless tween has no end value to jump to, so completing the sequence leaves the node where
  // it is.
  EXPECT_NEAR(X(), 7.5, 0.01);
  EXPECT_THAT(calls, ElementsAre("begun"));
}

TEST_F(TweenTest, APathStartsWhereTheNodeIsAndKeepsItsSpeed) {
  tween::Path(node, {{1, 0, 0}, {1, 0, 3}}, 1, {.lookAhead = 0.02f}).SetEase(Ease::Linear);
  RunFor(0.5f);
  // The path is 1 + 3 = 4 long, counted from the node's start. Half the time covers 2 of it: 1 to
  // the first point and 1 beyond.
  EXPECT_THAT(node->Position(), IsNear(Vec3(1, 0, 1)));
  RunFor(0.6f);
  EXPECT_THAT(node->Position(), IsNear(Vec3(1, 0, 3)));
  EXPECT_THAT(node->Forward(), IsNear(kForward));
}

}  // namespace
}  // namespace millrace
