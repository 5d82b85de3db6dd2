/*
 * Checks the building blocks that other engine code leans on: handles, events, vector math, random
 * numbers, text parsing, tasks and input. The first groups are plain tests, while those for tasks
 * and input run on EngineTest, because they need frames to pass. Listener serves as the tracked
 * object whose death must empty handles, silence events and end its own coroutines.
 */
#include "engine/core/event.h"
#include "engine/core/frame_time.h"
#include "engine/core/strings.h"
#include "engine/core/task.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Listener : Tracked {
  void Hear(int value) { heard.push_back(value); }
  // Counts once before the first wait, so the count is one ahead of the frames passed. The
  // reference must outlive the task.
  Task CountFrames(int& count) {
    for (;; co_await NextFrame()) ++count;
  }
  std::vector<int> heard;
};

TEST(Handle, StaysEmptyWhenItsSlotIsUsedAgain) {
  std::optional<Listener> listener(std::in_place);
  const Handle<Listener> old = &*listener;
  // Emplace destroys the listener and builds another at the same address, so a handle that
  // compared addresses alone would come back to life.
  listener.emplace();

  EXPECT_FALSE(old);
  EXPECT_TRUE(old.Expired());
  EXPECT_THROW(old->Hear(1), EmptyHandleError);
  EXPECT_TRUE(Handle<Listener>(&*listener));
}

// During the first delivery the lambda changes the list being walked. The removed listener still
// hears 1, the added one waits for 2, and the destroyed one must be skipped, as a call would touch
// freed memory.
TEST(Event, DeliversToTheListAsItWasAndSkipsTheDead) {
  Event<int> event;
  Listener removed, added;
  auto destroyed = std::make_unique<Listener>();
  event.Add(nullptr, [&](int) {
    event.Remove(&removed, &Listener::Hear);
    // This runs again for 2 and 3. As 3 is heard only once, adding the same receiver and method
    // twice must keep one entry.
    event.Add(&added, &Listener::Hear);
    destroyed.reset();
  });
  event.Add(&removed, &Listener::Hear);
  event.Add(destroyed.get(), &Listener::Hear);

  for (const int value : {1, 2, 3}) event(value);

  EXPECT_THAT(removed.heard, ElementsAre(1));
  EXPECT_THAT(added.heard, ElementsAre(2, 3));
}

TEST(Math, SpaceIsLeftHandedAndEulerAnglesComeBack) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
  // Angles come back within 0 to 360, so a turn to the left reads 270, not -90.
  EXPECT_THAT(ToEuler(LookRotation({-1, 0, 0})), IsNear(Vec3(0, 270, 0)));
  // A pitch of 90 is the degenerate case, where yaw and roll turn about the same axis.
  for (const Vec3 angles : {Vec3(50, 225, 0), Vec3(350, 10, 200), Vec3(90, 30, 0)}) {
    EXPECT_THAT(ToEuler(Euler(angles)), IsNear(angles, 0.05f));
  }
  // Opposite directions have no unique arc between them, and 1.5 is held to 1, giving the end
  // itself.
  EXPECT_THAT(Slerp(kRight * 2.f, -kRight * 4.f, 1.5f), IsNear(-kRight * 4.f));
}

TEST(Random, IntegersLeaveOutTheTop) {
  Random random;
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
  // An empty range gives its lower bound.
  EXPECT_EQ(random.Range(1, 1), 1);
}

TEST(Strings, ParsesTakeTheWholeTextOrNothing) {
  EXPECT_EQ(ParseInt(" +12\t"), 12);
  EXPECT_EQ(ParseDouble("1E+21"), 1e21);
  // 2147483648 is one more than an int can hold.
  for (const char* text : {"", "1.5", "1e3", "2147483648", "+-1"})
    EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"NaN", "inf", "1e999", "1,5"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

using TaskTest = EngineTest;

// The throw comes after the wait, so it surfaces in a later frame and has to travel through the
// co_await in Outer.
Task Inner(std::vector<std::string>& steps, bool fail) {
  steps.push_back("inner");
  co_await Seconds(0.5f);
  if (fail) throw std::runtime_error("broken");
}

Task Outer(std::vector<std::string>& steps, bool fail) {
  Task inner = Inner(steps, fail);
  co_await inner;
  steps.push_back("outer");
}

TEST_F(TaskTest, BeginsInsideTheCallAndWaitsInScaledTime) {
  std::vector<std::string> steps;
  // At half speed the 0.5 second wait takes 1 second of frames: still waiting at 0.95, done at
  // 1.05.
  FrameTime::SetScale(0.5f);
  const TaskHandle task = StartTask(Outer(steps, false));
  EXPECT_THAT(steps, ElementsAre("inner"));

  RunFor(0.95f);
  EXPECT_TRUE(task.IsRunning());
  RunFor(0.1f);
  EXPECT_THAT(steps, ElementsAre("inner", "outer"));
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(TaskTest, AThrowEndsTheWholeTaskAndNoOther) {
  std::vector<std::string> steps;
  StartTask(Outer(steps, true));
  // Due at the moment of the throw, to show that the failure leaves other work alone.
  CallAfter(0.5f, nullptr, [&] { steps.push_back("other"); });
  RunFor(1);
  EXPECT_THAT(steps, ElementsAre("inner", "other"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(TaskTest, AMethodEndsWithItsObject) {
  int count = 0;
  auto listener = std::make_unique<Listener>();
  StartTask(listener->CountFrames(count));
  Step(2);
  listener.reset();
  Step(2);
  // One count at the start and one for each of the first two frames. The two frames after the
  // reset add none.
  EXPECT_EQ(count, 3);
}

using InputTest = EngineTest;

// Both changes arrive before a frame runs. The release is held back for a frame, and the press
// keeps its own position, 10 and not 12, so code that polls once a frame misses neither. The ended
// touch stays listed for its last frame.
TEST_F(InputTest, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
  Input::Get().FeedTouch(7, {10, 10}, true);
  Input::Get().FeedTouch(7, {12, 10}, false);
  Step();
  EXPECT_TRUE(Input::PointerPressed());
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
  Step();
  EXPECT_TRUE(Input::PointerReleased());
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);
  Step();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
  Input::Get().FeedTouch(1, {10, 10}, true);
  Input::Get().FeedTouch(2, {50, 50}, true);
  Step();
  Input::Get().FeedTouch(2, {60, 50}, true);
  Step();
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
  EXPECT_EQ(Input::Touches().at(1).delta, Vec2(10, 0));
}

}  // namespace
}  // namespace millrace
