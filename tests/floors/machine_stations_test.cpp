/*
 * Runs the machine stations on floors 2, 4 and 6 and checks that logs are neither lost nor paid
 * twice, whatever interrupts the work. The tests start the floors at given levels, set the racks
 * with Stock, let simulated time pass and then compare racks, coins and the nodes in the scene.
 * Floor 4 gets the most attention: an arm feeds its drills in turn, boxes go to an output rack and
 * road trucks carry them off. Leaving, prestige and the boost are thrown in at chosen or random
 * moments. The soak at the end compares a supplied station's earnings with its shown income.
 */
#include <fmt/format.h>

#include "economy/factory/build_info_2.h"
#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "floors/machines/wood_machine_view_2.h"
#include "floors/stations/build_view_2.h"
#include "foundation/save/local_save.h"
#include "support/station_test.h"
#include "world/river/factory_drop_in_river_proxy.h"
#include "world/river/rigid_wood_mono_view.h"

namespace millrace {
namespace {

using testing::ElementsAre;

constexpr int kIn = BuildView_2::kInputGroup;
constexpr int kOut = BuildView_2::kOutputGroup;

class MachineStationTest : public StationTest {
 protected:
  static BuildView_2& DrillShop() { return Station<BuildView_2>(4); }
};

TEST_F(MachineStationTest, EachLogPaysOnceHoweverOftenTheMachinesWereMadeAnew) {
  StartWith({{2, 5}, {4, 5}, {6, 5}});
  for (int visit = 0; visit < 3; ++visit) {
    RunFor(3);
    LeaveAndReturn();
  }
  Step();
  // The visits above had the machines set up again several times; a copy left behind by one of
  // them would raise this count above 5.
  const Handle<Node> saw = Station(2).machineRoot->Find("CoreMachine/Saw_1");
  EXPECT_EQ(saw->ChildCount(), 5) << "working copies pile up";

  Stock(2, 3);
  // Floor 4 starts empty and gets just the three products of floor 2. That is why its gain is
  // counted three times below, although nothing was stocked there.
  Stock(4, 0);
  Stock(6, 4);
  const double before = Coin();
  RunFor(30);
  const auto gain = [](int floor) { return Station(floor).buildInfo->GetSingleGain(); };
  EXPECT_DOUBLE_EQ(Coin() - before, 3 * gain(2) + 3 * gain(4) + 4 * gain(6));
}

TEST_F(MachineStationTest, LeavingUpgradesAndPrestigeAtRandomMomentsJamNothingAndKeepTheRacks) {
  StartWith({{2, 25}, {4, 25}, {6, 25}}, "set int FLOOR_TRUCK_LEVEL_4_1 3");
  const auto logsInRacks = [] {
    return std::array{Station(2).Group(kIn).CurWoodCount(), Station(4).Group(kIn).CurWoodCount(),
                      Station(6).Group(kIn).CurWoodCount()};
  };
  // The fixed seed makes every run take the same steps, so a failure can be repeated.
  Random random(7);
  for (int round = 0; round < 60; ++round) {
    // Gives 2, 4 or 6, the floors that were started.
    const int floor = 2 * random.Range(1, 4);
    Stock(floor, 99);
    RunFor(random.Range(0.f, 5.f));
    FloorInfo& info = *Station(floor).FloorInfo;
    if (round == 30) Boost();
    if (random.Range(0, 4) == 0) {
      // Taken right before leaving, so the comparison shows that the trip itself neither moves a
      // log nor pays a coin.
      const std::pair before{logsInRacks(), Coin()};
      LeaveAndReturn();
      EXPECT_EQ(std::pair(logsInRacks(), Coin()), before);
    } else if (info.IsMax()) {
      info.PrestigeUpgrade();
    } else {
      for (int level = 0; level < 8 && !info.IsMax(); ++level) info.UpgradeSuccess();
    }
  }

  // Nothing is stocked any more, so everything still in the racks must work its way out. A jammed
  // machine, a stuck arm or a promised box that never came would leave something behind.
  RunFor(150);
  EXPECT_THAT(logsInRacks(), ElementsAre(0, 0, 0));
  EXPECT_FALSE(DrillShop().inputConveyorView.roboticView.HasItem());
  EXPECT_EQ(DrillShop().Group(kOut).WorkerSubmitWoodCount(), 0);
  EXPECT_EQ(DrillShop().Group(kOut).CurWoodCount(), 0);
}

TEST_F(MachineStationTest, ProductsThatNoStationTakesFloatAwayUnpaid) {
  StartWith({{2, 1}, {6, 1}});
  Stock(2, 1);
  Stock(6, 1);
  // Floors 4 and 8 are not there to take the products. The coins show one gain for each of the two
  // logs and nothing more for floating away.
  RunFor(14);
  std::vector<std::string> afloat;
  for (const auto& wood : Factory().factoryDropInRiverProxy->ActiveWood()) {
    afloat.emplace_back(wood->GetWoodKey());
    EXPECT_LT(wood->GetNode().Position().y, -1.5f) << afloat.back() << " missed the water";
  }
  EXPECT_THAT(afloat, ElementsAre("wood_3", "wood_1"));
  EXPECT_DOUBLE_EQ(Coin(),
                   Station(2).buildInfo->GetSingleGain() + Station(6).buildInfo->GetSingleGain());
}

TEST_F(MachineStationTest, AMachineWhoseClipStallsGivesUpItsLogAfterFiveSeconds) {
  StartWith({{2, 1}});
  Stock(2, 2);
  const auto logs = [] { return Station(2).Group(kIn).CurWoodCount(); };
  // Waits until the first log has left the rack, so that the clip is stopped while a machine is at
  // work on it.
  ASSERT_TRUE(RunUntil([&] { return logs() == 1; }, 3));
  Station(2)
      .machineRoot->Find<Animator>("CoreMachine/Saw_1/ActiveModel_Copy/AnimRoot")
      ->SetSpeed(0);
  // The limit of 5 seconds lies between the two checks, at 5.1 and 5.3, because the first log was
  // taken slightly before the clip stopped. The second log leaving the rack shows that the machine
  // is free again.
  RunFor(5.1f);
  EXPECT_EQ(logs(), 1);
  RunFor(0.2f);
  EXPECT_EQ(logs(), 0);
  EXPECT_EQ(Coin(), 0);
}

TEST_F(MachineStationTest, ANewStationRestsUntilBuiltAndSurvivesLeavingAtAnyMoment) {
  StartWith({{2, 10}, {4, 10}, {6, 10}});
  for (const auto& [floor, seconds] : std::map<int, float>{{2, 1.4f}, {4, 4.1f}, {6, 4.25f}}) {
    SCOPED_TRACE(floor);
    StationView& station = Station(floor);
    const Handle<Node> machines = station.machineRoot->Find("CoreMachine");
    // Leaves before the building was started (-1), during it, and in the short span at its end
    // when the machines are shown but the station still counts as being created.
    for (const float leaveAt : {-1.f, 0.5f, seconds + 0.05f}) {
      station.PlayUnlockFX();
      if (leaveAt > 0) station.ManualStartBuildAni();
      RunFor(std::abs(leaveAt));
      EXPECT_TRUE(station.IsCreating());
      EXPECT_EQ(machines->ActiveSelf(), leaveAt > seconds);
      LeaveAndReturn();
      EXPECT_FALSE(station.IsCreating());
      EXPECT_TRUE(machines->ActiveInHierarchy());
      EXPECT_EQ(machines->LocalScale(), kOne);
      EXPECT_EQ(DrillShop().inputConveyorView.roboticView.Trans->LocalScale(), kOne);
    }

    station.PlayUnlockFX();
    station.ManualStartBuildAni();
    Stock(floor, 5);
    RunFor(seconds + 0.15f);
    // No log may go in before the station is ready; afterwards the rack must run empty within 6
    // seconds.
    EXPECT_EQ(station.Group(kIn).CurWoodCount(), 5);
    EXPECT_TRUE(RunUntil([&] { return !station.HasRes(kIn); }, 6));
  }
}

TEST_F(MachineStationTest, DrillsAreServedInTurnAndAFullRackHoldsTheArmBack) {
  StartWith({{4, 10}});
  BuildView_2& shop = DrillShop();
  Stock(4, 99, kOut);
  RunFor(4);
  // The arm has its beam and drill 0 is idle, so the full output rack is the one thing that holds
  // it back.
  EXPECT_TRUE(shop.inputConveyorView.roboticView.HasItem());
  EXPECT_EQ(shop.GetIdleWoodMachine(), 0);

  Stock(4, 0, kOut);
  std::vector<int> served;
  std::array<bool, 3> wasIdle{true, true, true};
  RunUntil([&] {
    for (int i = 0; i < 3; ++i) {
      const bool idle = shop.Drill(i)->IsIdle();
      // The exchange stores the new state and returns the old one, so a drill is noted just in the
      // frame where it turns from idle to busy.
      if (std::exchange(wasIdle[i], idle) && !idle) served.push_back(i);
    }
    return served.size() == 5;
  });
  EXPECT_THAT(served, ElementsAre(0, 1, 2, 0, 1));
}

TEST_F(MachineStationTest, TheArmKeepsItsBeamWhenAPrestigeRemovesTheDrillItWasHeadingFor) {
  StartWith({{4, 25}});
  BuildView_2& shop = DrillShop();
  const RoboticView& arm = shop.inputConveyorView.roboticView;
  // Catches the arm on its way to the third drill, which the prestige is about to remove.
  ASSERT_TRUE(RunUntil(
      [&] { return arm.State == RoboticState::MoveToPutItem && shop.GetIdleWoodMachine() == 2; }));
  shop.buildInfo->PrestigeUpgrade();
  ASSERT_TRUE(RunUntil([&] { return arm.IsIdle(); }, 1));
  // The arm must come to rest with the beam still in its grip, and deliver it to the remaining
  // drill once the output rack has room.
  EXPECT_TRUE(arm.HasItem());
  EXPECT_EQ(Count("CoreMachine/*"), 1);
  Stock(4, 0, kOut);
  EXPECT_TRUE(RunUntil([&] { return !arm.HasItem(); }, 6));
}

TEST_F(MachineStationTest, ABoxThatIsBeingPackedIsSavedOnLeaving) {
  StartWith({{4, 25}});
  const CapacityGroupView& boxes = DrillShop().Group(kOut);
  // More promised than landed means that a box is being packed at this moment. On leaving it
  // counts as landed, so the saved number is the promised one.
  ASSERT_TRUE(RunUntil([&] { return boxes.WorkerSubmitWoodCount() > boxes.CurWoodCount(); }));
  const int promised = boxes.WorkerSubmitWoodCount();
  LeaveAndReturn();
  EXPECT_EQ(LocalSave::GetInt("BUILD_STORAGE_COUNT_4_1_1"), promised);
  EXPECT_EQ(boxes.CurWoodCount(), promised);
  EXPECT_EQ(boxes.WorkerSubmitWoodCount(), promised);
  EXPECT_EQ(Count("wood_2_box_Anim") + Count("roadTruck1"), 0);
}

TEST_F(MachineStationTest, TrucksQueueAtTheLayByAndEachLeavesOnlyWhenFull) {
  StartWith({{4, 25}}, "set int FLOOR_TRUCK_LEVEL_4_1 3");
  Stock(4, 0);
  Stock(4, 0, kOut);
  // With both racks and the arm empty, no box can be made, and the trucks have to wait.
  DrillShop().inputConveyorView.ClearData();
  const auto& trucks = DrillShop().traffic.Trucks();
  RunFor(20);
  ASSERT_EQ(trucks.size(), 3u);
  EXPECT_EQ(trucks[0]->State(), RoadTruckState::WaitProduct);
  for (int i : {1, 2}) {
    EXPECT_GT(Distance(trucks[i]->Trans->Position(), trucks[i - 1]->Trans->Position()), 3.3f);
  }
  EXPECT_GT(trucks[2]->Trans->Position().x, -14.5f) << "the queue reaches back onto the road";

  // `trucks` refers to the live queue, whose places shift when the first one leaves. The handles
  // stay with their trucks, and an empty one shows that its truck is gone.
  const Handle<RoadTruckViewBase> first = trucks[0].get();
  const Handle<RoadTruckViewBase> second = trucks[1].get();
  // Enough to fill the first truck with five over. These go to the second, which must stay because
  // it is not full.
  Stock(4, first->MaxProductCount() + 5, kOut);
  ASSERT_TRUE(RunUntil([&] { return !first; }, 15));
  EXPECT_EQ(second->State(), RoadTruckState::WaitProduct);
  EXPECT_EQ(second->CurProductCount(), 5);
  RunFor(RoadTraffic::kSpawnInterval + 0.1f);
  EXPECT_EQ(Count("roadTruck1"), 3);
}

TEST_F(MachineStationTest, FloorTensFleetGoesFirstWhenTheCountsAreEqual) {
  StartWith({{4, 1}, {10, 1}}, "set int FLOOR_TRUCK_LEVEL_4_1 2");
  RunFor(9);
  std::vector<RoadTruckType> sent;
  for (const auto& truck : DrillShop().traffic.Trucks()) sent.push_back(truck->Type());
  using enum RoadTruckType;
  // At the start both fleets have sent none, and that tie goes to floor 10's truck (Build5). Its
  // fleet has just one, so the two of floor 4 follow.
  EXPECT_THAT(sent, ElementsAre(Build5, Build2, Build2));
  EXPECT_EQ(Count("road/road_1"), 0);
  EXPECT_EQ(Count("road/road_2"), 1);
}

struct Supplied {
  int floor;
  int level;
};

class StationIncomeSoak : public MachineStationTest,
                          public testing::WithParamInterface<Supplied> {};

TEST_P(StationIncomeSoak, ASuppliedStationEarnsNearWhatItsPadShows) {
  const auto [floor, level] = GetParam();
  // One truck, as a player has who buys none. At level 25 it hauls 1.36 of what floor 4 shows, and
  // two would haul all that the drills make, 1.57.
  StartWith({{floor, level}}, "set int FLOOR_TRUCK_LEVEL_4_1 1");
  constexpr float kSeconds = 150;
  const auto shareOfShown = [&] {
    // The first 20 seconds fill the line, and their earnings are ignored.
    EarnSupplied(floor, 20);
    return EarnSupplied(floor, kSeconds) / kSeconds /
           Station(floor).FloorInfo->GetPerSecondIncome();
  };
  const double plain = shareOfShown();
  Boost();
  const double boosted = shareOfShown();
  fmt::print("floor {} level {:2}: {:.2f} of the shown income, boosted {:.2f}\n", floor, level,
             plain, boosted);
  EXPECT_THAT(plain, testing::AllOf(testing::Ge(0.7), testing::Le(1.5)));
  // The shown income doubles under the boost, and so does the work; a log's flight does not.
  EXPECT_GT(boosted, 0.65 * plain);
}

std::vector<Supplied> FloorsAndLevels() {
  std::vector<Supplied> cases;
  // A station earns least of what it shows just before its second machine, and most at the top.
  for (const int floor : {2, 4, 6}) {
    // Makes 15 cases, five levels for each of the three floors.
    for (const int level : {1, 4, 5, 10, 25}) cases.push_back({floor, level});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(, StationIncomeSoak, testing::ValuesIn(FloorsAndLevels()),
                         [](const auto& test) {
                           // Gives names such as Floor2Level10, which are unique and hold just
                           // letters and digits, as the test framework demands.
                           return fmt::format("Floor{}Level{}", test.param.floor, test.param.level);
                         });

}  // namespace
}  // namespace millrace
