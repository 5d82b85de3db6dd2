/*
 * Flies pooled items to a target frame by frame and checks their path, their arrival callbacks and
 * their return to the pool. Launch hands a flight to the manager, and Fly then advances the engine
 * and the manager together.
 */
#include "foundation/object_pool.h"
#include "foundation/view/fly_view_lite_manager.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

class FlyTest : public EngineTest {
 protected:
  FlyTest() {
    ObjectPool::Instance().Init();
    target->SetPosition({6, 0, 0});
  }

  // From the origin to `target`, at 6 units a second.
  Handle<Node> Launch(bool parabola, Action onArrived) {
    const Handle<Node> item = ObjectPool::Instance().Get("Other/Wood", "wood_0");
    auto flight = std::make_unique<GeneralView_FlyAniVer>(item, true);
    flight->FlyToTarget(target, 6, parabola, Euler(0, 90, 0));
    flight->SetArrivedCallback(std::move(onArrived));
    flights->AddFlyAni(std::move(flight));
    return item;
  }
  Handle<Node> Launch(bool parabola = true) {
    return Launch(parabola, [this] { ++arrivals; });
  }

  // Stops early once `flights` is empty, because a callback may destroy the manager in the middle
  // of a run.
  void Fly(float seconds) {
    for (int frames = RoundToInt(seconds / kFrame); frames > 0 && flights; --frames) {
      Step();
      flights->Update();
    }
  }

  Handle<Node> target = Node::Create("Target");
  std::unique_ptr<FlyViewLiteManager> flights = std::make_unique<FlyViewLiteManager>();
  int arrivals = 0;
};

TEST_F(FlyTest, ItemsArcOrGoStraightTurnOnTheWayAndReturnToThePool) {
  const Handle<Node> thrown = Launch(true);
  const Handle<Node> slid = Launch(false);
  // Half a second at 6 units a second is 3 of the 6 units, so the turn of 90 degrees stands at 45
  // and the arc is 2 high.
  Fly(0.5f);
  EXPECT_THAT(thrown->Position(), IsNear(Vec3(3, 2, 0)));
  EXPECT_THAT(slid->Position(), IsNear(Vec3(3, 0, 0)));
  EXPECT_NEAR(slid->EulerAngles().y, 45, 0.1);

  Fly(0.55f);
  EXPECT_EQ(arrivals, 2);
  EXPECT_FALSE(flights->HasActiveFly());
  EXPECT_EQ(ObjectPool::Instance().Get("Other/Wood", "wood_0"), slid);
}

TEST_F(FlyTest, AFlightBendsTowardAMovingTargetAndGivesUpAfterFiveSeconds) {
  const Handle<Node> item = Launch(false);
  Fly(0.5f);
  target->SetPosition({0, 0, 600});
  Fly(2);
  // The flight is now 2.5 of its 5 seconds old, so the item is halfway on the line from its start
  // to the new target: 300 of 600.
  EXPECT_THAT(item->Position(), IsNear(Vec3(0, 0, 300), 0.1f));
  // This makes 4.9 seconds, just short of the limit; the next 0.2 pass it.
  Fly(2.4f);
  EXPECT_EQ(arrivals, 0);
  Fly(0.2f);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(FlyTest, LosingTheTargetIsAnArrival) {
  const Handle<Node> item = Launch();
  Fly(0.2f);
  target->Destroy();
  Fly(0.05f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(item->ActiveSelf());
}

TEST_F(FlyTest, HiddenAndClearedItemsGoBackWithoutACallback) {
  Launch()->SetActive(false);
  const Handle<Node> cleared = Launch();
  Fly(0.2f);
  flights->ClearData();
  Fly(2);
  EXPECT_EQ(arrivals, 0);
  EXPECT_FALSE(cleared->ActiveSelf());
}

TEST_F(FlyTest, ACallbackMayClearOrDestroyTheManager) {
  Launch();
  Launch(true, [this] { flights->ClearData(); });
  // Both flights are due together, yet nothing is counted: the callback that clears comes first
  // and drops the other flight.
  Fly(2);
  Launch();
  Launch(true, [this] { flights.reset(); });
  Fly(2);
  EXPECT_EQ(arrivals, 0);
  EXPECT_EQ(flights, nullptr);
}

}  // namespace
}  // namespace millrace
