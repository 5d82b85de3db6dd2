/*
 * Plays scenes with workers in a real yard and checks how they claim, fetch, carry and hand over
 * logs. A log is claimed by one worker, picked up, and then brought to a station with room or
 * thrown into the river for a tenth of its value, and the tests break this chain at different
 * places. Log views are reused, so a plain pointer can come to mean another log, whereas a Handle
 * shows when the log is gone. WorkerSoak then runs a full crew for minutes and checks rules that
 * must hold at each second.
 */
#include <map>

#include "characters/workers/worker_manager.h"
#include "characters/workers/worker_state_machine_component.h"
#include "engine/nav/nav_mesh.h"
#include "engine/resources/resources.h"
#include "engine/store/prefs.h"
#include "support/yard_test.h"
#include "world/logs/drop_wood_view.h"
#include "world/logs/factory_drop_wood_proxy.h"
#include "world/river/factory_drop_in_river_proxy.h"
#include "world/river/rigid_wood_mono_view.h"
#include "world/river/river_submit_area_mono.h"
#include "world/workers/factory_worker_decision_proxy.h"
#include "world/workers/factory_worker_proxy.h"

namespace millrace {
namespace {

using Rules = FactoryWorkerDecisionProxy;

// Workers carry two logs and walk 2 units a second.
class WorkerTest : public YardTest {
 protected:
  // Both spots lie on the east bank of StartBareYard, which spans x from 2.4 to 9 and z from -9 to
  // 9, so a worker can walk between them without crossing the river.
  static constexpr Vec3 kDoor{4, 0, 6};
  static constexpr Vec3 kFarCorner{5, 0, -5.5f};

  // With plain banks in place of the scenery, so that only the house is in anyone's way.
  void StartBareYard() {
    StartYard();
    // Switched off before the rescan, or the mesh would still contain the scenery's ground.
    Factory().ItemGO->Require("BackGround/Ground")->SetActive(false);
    banks = SpawnYaml(R"(
      layer: WayfindGround
      children:
        East: {pos: [5.7, -0.5, 0], BoxCollider: [6.6, 1, 18]}
        West: {pos: [-5.7, -0.5, 0], BoxCollider: [6.6, 1, 18]}
    )");
    NavMesh::Rescan();
  }

  static FactoryDropWoodProxy& Ground() { return *Factory().factoryDropWoodProxy; }
  static FactoryDropInRiverProxy& River() { return *Factory().factoryDropInRiverProxy; }
  static const auto& Workers() {
    return Factory().factoryWorkerProxy->GetWorkerManager().GetAllWorkerView();
  }
  static WorkerView& Hire(Vec3 at = kDoor) {
    return *Factory().factoryWorkerProxy->CreateNewWorker(at);
  }
  static int Load(const WorkerView& worker) {
    return worker.workerWoodCarryExComponent.WoodCount();
  }
  // A log that lies exactly there.
  static DropWoodView& Lay(Vec3 at, double gain = 100) {
    // Dropping it puts the view among the ground's logs. SetData then starts it again at the
    // wanted spot with no flight, and the tick lets it land, since a log in flight cannot be found
    // by a worker.
    DropWoodView& log = *Ground().DropNewWood({8, 1, -3});
    log.SetData(at, WithY(at, 0.2f), 0, 0, 30);
    log.InitGainData(gain);
    log.Tick(1);
    return log;
  }

  Handle<Node> banks;
};

TEST_F(WorkerTest, HiredWorkersLeaveTheHouseOneByOneAndAgainAfterAVisitElsewhere) {
  StartYard("set int HouseData_1_1 3");
  // The first worker comes out alone and the other two follow within a second. Clearing has to
  // remove them, and the second visit has to begin again from nobody.
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(RunUntil([] { return !Workers().empty(); }, 2.5f));
    EXPECT_EQ(Workers().size(), 1u);
    RunFor(1);
    EXPECT_EQ(Workers().size(), 3u);
    Factory().ClearData();
    Step();
    EXPECT_EQ(Factory().factoryWorkerProxy->ItemGO->ChildCount(), 0);
    Factory().SetData(Factory().FactoryInfo);
  }
}

TEST_F(WorkerTest, DroppedLogLandsInwardAndExpiresOnlyWhileUnclaimed) {
  StartBareYard();
  EXPECT_FALSE(Ground().DropNewWood({60, 1, 0}));
  const Handle<DropWoodView> log = Ground().DropNewWood({8, 1, -3});
  EXPECT_FALSE(Ground().TryGetNearestDropWoodView(kZero)) << "in flight";
  RunFor(10.5f);
  // The log comes down 2 units nearer to the middle than the point it was dropped at: 8.54 - 2 =
  // 6.54.
  EXPECT_NEAR(Length(Flat(log->Position())), Length({8, 0, -3}) - 2, 0.25f);
  EXPECT_EQ(log->Trans->Position().y, 0.2f);

  log->TryReg();
  EXPECT_FALSE(Ground().TryGetNearestDropWoodView(kZero));
  EXPECT_EQ(Ground().TryReSearchNearestDropWoodView(kZero, log, XFilter::LessThanZero)->item, log);
  // Time under a claim does not count. The unclaimed stretches come to 10.5 + 19.8 = 30.3 s with
  // the flight included, when the log is still there, and 0.4 s later its time on the ground is
  // over.
  RunFor(25);
  log->TryUnreg();
  RunFor(19.8f);
  EXPECT_TRUE(log);
  RunFor(0.4f);
  EXPECT_FALSE(log);
  EXPECT_TRUE(Ground().ActiveWood().empty());
}

TEST_F(WorkerTest, PlainItemFliesOnATweenAndOutstaysItsTimeWhileClaimed) {
  DropItemBase item(Node::Create("Item"));
  item.SetData(kZero, {4, 0, 0}, 2, 1, 3);
  RunFor(0.5f);
  EXPECT_THAT(item.Trans->Position(), IsNear(Vec3(2, 2, 0), 0.1f));
  item.TryReg();
  // The item's 3 s run on during the claim, which merely keeps it from vanishing. Once the claim
  // ends it goes within two frames, unlike a DropWoodView, whose time stands still while claimed.
  RunFor(5);
  EXPECT_TRUE(!item.IsInFly() && item.ItemGO->ActiveSelf());
  item.TryUnreg();
  Step(2);
  EXPECT_FALSE(item.ItemGO->ActiveSelf());
}

TEST_F(WorkerTest, EachThrownLogPaysATenthOfTheValueItWasPickedUpWith) {
  StartBareYard();
  const DropWoodView* first = &Lay({5, 0, 5}, 100);
  Lay({3.5f, 0, 7}, 3000);
  const WorkerView& worker = Hire({5, 0, 4.5f});
  ASSERT_TRUE(RunUntil([&] { return Load(worker) == 1; }, 2));
  ASSERT_EQ(&Lay(kFarCorner, 50'000), first) << "the same view, with another value";
  ASSERT_TRUE(RunUntil([] { return River().ActiveWood().size() == 2; }, 6));
  RunFor(1.5f);
  // 100 / 10 + 3,000 / 10 = 310. If the value were looked up at the throw, the reused view would
  // pay 50,000 / 10 in place of the first 10.
  EXPECT_EQ(Coin(), 310);
}

TEST_F(WorkerTest, TwoWorkersNeverGoForTheSameLog) {
  StartBareYard();
  const DropWoodView& near = Lay({5, 0, 5});
  const DropWoodView& far = Lay(kFarCorner);
  Hire();
  Hire();
  // Claims are made at hiring, before a frame has passed, so the third worker finds nothing left.
  EXPECT_TRUE(near.IsReg() && far.IsReg());
  EXPECT_FALSE(Hire().IsFetchingWood());
}

TEST_F(WorkerTest, TurnsAsideOnlyForAMuchNearerLog) {
  StartBareYard();
  const DropWoodView& first = Lay(kFarCorner);
  const WorkerView& worker = Hire();
  // About 3 units nearer than the first log, which is not enough to change course. The log laid at
  // the worker's feet afterwards is, and the first claim then has to be given back.
  const DropWoodView& somewhatNearer = Lay({5, 0, -2.5f});
  RunFor(1);
  EXPECT_TRUE(first.IsReg());
  EXPECT_FALSE(somewhatNearer.IsReg());

  const Handle<DropWoodView> atHand = &Lay(worker.Trans->Position());
  EXPECT_TRUE(RunUntil([&] { return !first.IsReg(); }, 1));
  EXPECT_TRUE(RunUntil([&] { return !atHand; }, 1.5f));
  EXPECT_EQ(Load(worker), 1);
}

TEST_F(WorkerTest, LogThatWasClearedAndReusedIsNeitherPickedUpNorUnclaimed) {
  StartBareYard();
  // One is noticed on arrival, the other on the way.
  for (const Vec3 spot : {kDoor + kRight, kFarCorner}) {
    DropWoodView& log = Lay(spot);
    const WorkerView& worker = Hire();
    ASSERT_TRUE(log.IsReg());
    Step();
    log.ClearData();
    // The view now stands for a log across the river, and the claim that follows plays another
    // worker's. The hired worker set out for the old log and may neither collect this one nor drop
    // a claim that is not its own.
    ASSERT_EQ(&Lay({-5, 0, -5}), &log);
    log.TryReg();
    RunFor(1);
    EXPECT_EQ(Load(worker), 0);
    EXPECT_TRUE(log.IsReg());
    EXPECT_FALSE(worker.IsMoving());
    Factory().factoryWorkerProxy->GetWorkerManager().DestroyAllCharacters();
  }
}

TEST_F(WorkerTest, GivesBackALogThatItCannotTake) {
  StartBareYard();
  const DropWoodView& log = Lay({5, 0, 5});
  WorkerView& worker = Hire();
  while (worker.workerWoodCarryExComponent.AddWood({})) continue;
  // The hands were filled after the claim was made, so the claim is of no use any more and has to
  // be released for others.
  ASSERT_TRUE(RunUntil([&] { return !worker.IsFetchingWood(); }, 2));
  EXPECT_FALSE(log.IsReg());
}

TEST_F(WorkerTest, LogsOffTheGroundAreGivenUpAndSweptAway) {
  StartBareYard();
  // Lies at x = 25, while the bank ends at 9. The worker must not stay fixed on it but take the
  // sound log once there is one.
  const Handle<DropWoodView> stray = &Lay({25, 0, 0});
  const WorkerView& worker = Hire();
  RunFor(0.2f);
  EXPECT_FALSE(worker.IsMoving());
  const Handle<DropWoodView> sound = &Lay(kFarCorner);
  RunFor(0.5f);
  EXPECT_TRUE(sound->IsReg() && !stray->IsReg());
  Ground().CheckAllWoodValid();
  EXPECT_TRUE(sound && !stray);
}

TEST_F(WorkerTest, TurningAsideForALogOutOfReachEndsTheWalkToTheOldOne) {
  StartBareYard();
  Lay(kFarCorner);
  const WorkerView& worker = Hire();
  RunFor(0.5f);

  const Handle<DropWoodView> near = &Lay(worker.Trans->Position());
  // With the banks gone there is no way to the log at the worker's feet. The worker still claims
  // it, and the old walk must have ended all the same.
  banks->SetPosition({100, 0, 0});
  NavMesh::Rescan();
  ASSERT_TRUE(RunUntil([&] { return near->IsReg(); }, 1));
  EXPECT_FALSE(worker.IsMoving());
}

TEST_F(WorkerTest, WaitsWithItsLogWhenThereIsNeitherABankNorASpotAtTheHouse) {
  StartBareYard();
  Factory().ItemGO->Find<RiverSubmitAreaMono>("BackGround")->SetEnabled(false);
  Factory().ItemGO->Require("House/BaseSubmitGroup")->Destroy();
  Step();
  WorkerView& worker = Hire();
  worker.workerWoodCarryExComponent.AddWood({});
  RunFor(2.5f);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(2)) << "one try a second";
  EXPECT_EQ(Load(worker), 1);
}

TEST_F(WorkerTest, AModelWithoutAnAnimatorIsLoggedOnceAndStillWorks) {
  // Has to be provided before the yard starts, so that the workers are built from it.
  Resources::Provide("Prefab/Other/WorkerRig.yaml", "params: {look: {}}");
  StartBareYard();
  Lay({5, 0, 5});
  Hire();
  EXPECT_TRUE(RunUntil([] { return Coin() == 10; }, 10));
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(WorkerTest, ThrowsAtTheHouseWhenNoBankIsFound) {
  StartBareYard();
  Factory().ItemGO->Find<RiverSubmitAreaMono>("BackGround")->SetEnabled(false);
  Lay({5, 0, 5});
  Hire();
  EXPECT_TRUE(RunUntil([] { return Coin() == 10; }, 10));
  RunFor(3);
  EXPECT_NEAR(River().ActiveWood().at(0)->CurrentPosition().y, -2.25f, 0.2f);
}

TEST_F(WorkerTest, FillsAStationAndKeepsWhatDoesNotFit) {
  StartBareYard();
  TestStation& station = AddStation(2, {-5, 0, -5});
  Lay({5, 0, 5});
  Lay({4, 0, 7});
  const WorkerView& worker = Hire();
  ASSERT_TRUE(RunUntil([&] { return station.PreRegWoodCount() == 2; }, 3));
  // A log from elsewhere fills one of the last two places, so just one of the worker's two logs
  // still fits.
  station.TryAddWood_AutoReg(1, 0);

  ASSERT_TRUE(RunUntil([&] { return station.Group(0).CurWoodCount() == 4; }, 20));
  EXPECT_EQ(station.PreRegWoodCount(), 0);
  EXPECT_EQ(Load(worker), 1);
  EXPECT_TRUE(RunUntil([] { return Coin() == 10; }, 10)) << "the other goes to the river";
}

TEST_F(WorkerTest, StationOffTheGroundDoesNotHangTheGame) {
  StartBareYard();
  // There is no ground at x = 28, so the walk cannot succeed and no place may stay reserved.
  const TestStation& station = AddStation(2, {28, 0, 5});
  Lay({5, 0, 5});
  const WorkerView& worker = Hire();
  RunFor(5);
  EXPECT_EQ(Load(worker), 1);
  EXPECT_EQ(station.PreRegWoodCount(), 0);
}

TEST_F(WorkerTest, ChoosesTheLeastLoadedStationThenTheNearestThenTheFirst) {
  StartBareYard();
  TestStation& two = AddStation(2, {-5, 0, 0});
  TestStation& six = AddStation(6, {5, 0, 0});
  // Nearest to the middle, but not chosen while its unlocking plays.
  AddStation(4, kZero).PlayUnlockFX();
  const Rules& rules = *Factory().factoryWorkerDecisionProxy;
  EXPECT_EQ(rules.SearchSubmitPoint(kZero), &two);
  EXPECT_EQ(rules.SearchSubmitPoint(kRight), &six);
  six.PreRegWorkerCapacityWoodCount(1);
  EXPECT_EQ(rules.SearchSubmitPoint(kRight), &two);

  struct Case {
    float distance;
    int reserved, announced;
    bool valid;
  };
  // Near by, 8 reserved are too many, and so are 7 + 3 = 10 with the announced ones, while 7 + 2 =
  // 9 pass. At 45 a single announced log already rules the station out, and 55 is too far even for
  // an empty one.
  for (const Case c : {Case{5, 8, 0, false}, Case{5, 7, 3, false}, Case{5, 7, 2, true},
                       Case{45, 0, 0, true}, Case{45, 0, 1, false}, Case{55, 0, 0, false}}) {
    EXPECT_EQ(Rules::IsValidSubmitPoint(six, {5, 0, 1 + c.distance}, c.reserved, c.announced, 10),
              c.valid)
        << c.distance << " " << c.reserved << " " << c.announced;
  }

  WorkerView& worker = Hire({-5, 0, 13});
  EXPECT_FALSE(rules.ShouldSubmitBeforeFarGetWood(worker, 25)) << "empty-handed";
  worker.workerWoodCarryExComponent.AddWood({});
  // The spot before the station is 12 away, and the answer turns at about twice that: 25 is more
  // than 24, 23 is not.
  EXPECT_TRUE(rules.ShouldSubmitBeforeFarGetWood(worker, 25));
  EXPECT_FALSE(rules.ShouldSubmitBeforeFarGetWood(worker, 23));
}

// Five trucks and the most workers, at their slowest and at their fastest.
class WorkerSoak : public WorkerTest, public testing::WithParamInterface<const char*> {
 protected:
  static std::string FullCrew() {
    std::string prefs = "set int HouseData_1_1 20\n";
    for (const int floor : {1, 3, 5, 7, 9}) {
      prefs += "set int FLOOR_LEVEL_" + std::to_string(floor) + "_1 25\n";
    }
    return prefs + GetParam();
  }
};

TEST_P(WorkerSoak, TenMinutesLeaveNoWorkerStuckAndNoLogAstray) {
  StartYard(FullCrew());
  struct Watch {
    int load = 0;
    int quietSeconds = 0;
    int deliveries = 0;
  };
  std::map<const WorkerView*, Watch> watches;
  std::map<const RigidWoodMonoView*, int> secondsOutOfWater;

  for (int second = 0; second < 600 && !HasFailure(); ++second) {
    SCOPED_TRACE(second);
    RunFor(1);
    for (const auto& worker : Workers()) {
      Watch& watch = watches[worker.get()];
      const int load = Load(*worker);
      const auto state = worker->GetWorkerStateMachineComponent().GetMainStatus();
      // Has to come before the exchange below, which overwrites the old load. For a worker at work
      // throughout, loads of 1, 2, 2, 0 give one quiet second, at the repeated 2, and one
      // delivery.
      const bool busy = state == WorkerMainStatus::InWork && load == watch.load;
      watch.quietSeconds = busy ? watch.quietSeconds + 1 : 0;
      watch.deliveries += load < std::exchange(watch.load, load);
      const Vec3 at = worker->Trans->Position();
      EXPECT_LT(watch.quietSeconds, 45) << testing::PrintToString(at);
      EXPECT_LT(Length(Flat(*NavMesh::Nearest(at) - at)), 0.6f) << testing::PrintToString(at);
    }
    for (const DropWoodView* log : Ground().ActiveWood()) {
      const Vec3 at = log->Trans->Position();
      EXPECT_TRUE(log->IsInFly() || (at.y == 0.2f && NavMesh::Nearest(at, 0.5f)));
    }
    for (const RigidWoodMonoView* log : River().ActiveWood()) {
      const Vec3 at = log->CurrentPosition();
      int& seconds = secondsOutOfWater[log];
      // Afloat means within 2 of the middle and between -3.15 and -1.35 in height. A log on its
      // way from hand to water is outside this, hence up to 3 such seconds in a row pass.
      seconds = std::abs(at.x) < 2 && std::abs(at.y + 2.25f) < 0.9f ? 0 : seconds + 1;
      EXPECT_LT(seconds, 4) << testing::PrintToString(at);
    }
  }
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(watches.size(), 20u);
  for (const auto& [worker, watch] : watches) EXPECT_GT(watch.deliveries, 5);
}

TEST_P(WorkerSoak, SameSeedPlaysTheSameGame) {
  const auto playAMinute = [this] {
    StartYard(FullCrew());
    RunFor(60);
    std::vector<Vec3> places;
    for (const auto& worker : Workers()) places.push_back(worker->Trans->Position());
    for (const auto& log : River().ActiveWood()) places.push_back(log->CurrentPosition());
    return std::pair{places, Coin()};
  };
  const auto first = playAMinute();
  Play("kill");
  // Progress saved by the first run would otherwise give the second a different start.
  Prefs::DeleteAll();
  EXPECT_EQ(playAMinute(), first);
}

INSTANTIATE_TEST_SUITE_P(Crews, WorkerSoak,
                         testing::Values("", "set int HouseData_2_1 10\nset int HouseData_3_1 10"));

}  // namespace
}  // namespace millrace
