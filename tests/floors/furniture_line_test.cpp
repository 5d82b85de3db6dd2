// Floors 8 and 10.

#include "floors/board_press/build_view_4.h"
#include "floors/furniture/build_view_5.h"
#include "foundation/save/local_save.h"
#include "support/station_test.h"
#include "world/river/factory_drop_in_river_proxy.h"
#include "world/river/rigid_wood_mono_view.h"

namespace millrace {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kSticks = BuildView_5::kStickGroup;
constexpr int kPads = BuildView_5::kPadGroup;
constexpr int kBoxes = BuildView_5::kBoxGroup;

// Reaches the press on floor 8 and the build area on floor 10 through static shortcuts, which look
// the station up anew at each call. Tests must therefore start the factory before they use one.
class FurnitureLineTest : public StationTest {
 protected:
  static WoodMachineView_4_1& Press() { return Station<BuildView_4>(8).woodMachineView_4_1; }
  static BuildView5_BuildArea& Area() {
    return Station<BuildView_5>(10).woodMachineView_5.buildAreaView;
  }
  static int Held(int floor, int group = 0) { return Station(floor).Group(group).CurWoodCount(); }
  static double Gain(int floor) { return Station(floor).buildInfo->GetSingleGain(); }
  static auto& Afloat() { return Factory().factoryDropInRiverProxy->ActiveWood(); }
  // The box and the jig hang below the build area too, so they are taken off again and what
  // remains is the parts of the furniture.
  int PartsInPlace() { return Count("BuildArea/*/*") - Count("box_Anim/*") - Count("Jig"); }

  template <class F>
  float SecondsUntil(F holds) {
    // Measures on the simulated clock. If the condition is never met, the expectation fails and
    // the time that passed is still returned.
    const double start = now;
    EXPECT_TRUE(RunUntil(holds));
    return static_cast<float>(now - start);
  }
  // For RunUntil: keeps floor 10's robots supplied.
  template <class F>
  static auto Supplied(F holds) {
    // The racks are refilled before each check of `holds`, which is copied in and so may be a
    // temporary lambda.
    return [holds] { return Stock(10, 99, kSticks), Stock(10, 99, kPads), holds(); };
  }
};

TEST_F(FurnitureLineTest, FourLogsMakeEightPadsWhichFloatAwayWithoutFloorTen) {
  StartWith({{8, 15}});
  Stock(8, 7);
  RunFor(14);
  EXPECT_EQ(made[8], 8);
  // Four of the seven logs went into the eight pads, two pads from each log. All eight are paid,
  // although no station takes them.
  EXPECT_EQ(Press().RegRawWoodCount(), 3);
  EXPECT_DOUBLE_EQ(Coin(), 8 * Gain(8));
  ASSERT_EQ(Afloat().size(), 8u);
  for (const auto& pad : Afloat()) {
    EXPECT_EQ(pad->GetWoodKey(), "wood_4_1");
    EXPECT_LT(pad->GetNode().Position().y, -1.5f) << "missed the water";
  }
}

TEST_F(FurnitureLineTest, PadsCrossToFloorTenUntilItsRackIsFull) {
  StartWith({{8, 25}, {10, 25}});
  // With its machine cleared, floor 10 uses up no pads, so its rack shows exactly how many
  // arrived.
  Station<BuildView_5>(10).woodMachineView_5.ClearData();
  Stock(10, 0, kPads);
  Stock(8, 4);
  RunFor(16);
  EXPECT_EQ(Held(10, kPads), 8);
  EXPECT_THAT(Afloat(), testing::IsEmpty());

  // A full rack sends the next eight pads to the river; they still count as made.
  Stock(10, 99, kPads);
  Stock(8, 4);
  RunFor(10);
  EXPECT_EQ(Afloat().size(), 8u);
  EXPECT_EQ(made[8], 16);
}

TEST_F(FurnitureLineTest, StepsAndTheBoostSpeedUpPressAndForklift) {
  StartWith({{8, 1}});
  using enum ForkliftView::ForkliftStatus;
  // Refills floor 8 at every check, so the forklift is never held up by a lack of logs while it is
  // timed.
  const auto untilForklift = [&](ForkliftView::ForkliftStatus status) {
    return SecondsUntil([&] { return Stock(8, 99), Press().forkliftView.Status() == status; });
  };
  const auto expectPace = [&](float pace) {
    SCOPED_TRACE(pace);
    // Waiting for Wait and then MoveToGet starts the clock at the beginning of a trip and not
    // somewhere within one.
    untilForklift(Wait);
    untilForklift(MoveToGet);
    EXPECT_NEAR(untilForklift(BackToWait), 2.3f / pace, 0.06f);
    EXPECT_NEAR(untilForklift(Wait), 1.5f / pace, 0.04f);
    // With two logs and nothing added, the time from one left to none left is the press's own
    // interval per log.
    Stock(8, 2);
    SecondsUntil([&] { return Held(8) == 1; });
    EXPECT_NEAR(SecondsUntil([&] { return Held(8) == 0; }), 1 / pace, 0.03f);
  };
  expectPace(1);
  EXPECT_EQ(Count("machine_4/CoreMachine/star_0"), 1);

  Station(8).buildInfo->CheatMax();
  Station(8).Refresh();
  Boost();
  // At pace 4 the trip takes 2.3 / 4 = 0.575 seconds, the way back 0.375, and a log 0.25.
  expectPace(4);
  EXPECT_EQ(Count("machine_4/CoreMachine/star_0"), 0);
  EXPECT_EQ(Count("machine_4/CoreMachine/star_5"), 1);
}

TEST_F(FurnitureLineTest, ThePressHoldsSixteenLogsAndGivesBackThoseInFlight) {
  StartWith({{8, 1}});
  Stock(8, 1);
  // The rack is empty, but the log is still on its way into the press. Leaving at this point must
  // put it back into the saved count.
  ASSERT_TRUE(RunUntil([] { return Held(8) == 0; }));
  LeaveAndReturn();
  EXPECT_EQ(LocalSave::GetInt("BUILD_STORAGE_COUNT_8_1_0"), 1);
  EXPECT_EQ(Press().RegRawWoodCount(), 0);

  // With the forklift stopped on its way, the logs pile up in the press.
  ASSERT_TRUE(RunUntil([] {
    return Stock(8, 99), Press().forkliftView.Status() == ForkliftView::ForkliftStatus::MoveToGet;
  }));
  // Nothing carries pads off any more, so the press earns nothing and stops taking logs at 16,
  // however long it is supplied.
  Press().forkliftView.ClearData();
  EXPECT_EQ(EarnSupplied(8, 25), 0);
  EXPECT_EQ(Press().RegRawWoodCount(), 16);
}

TEST_F(FurnitureLineTest, APieceTakesItsPartsAndIsPaidOnceAsItsBoxCloses) {
  StartWith({{10, 1}});
  EXPECT_EQ(Count("machine_arm_L_base/*"), 1);
  EXPECT_EQ(Count("machine_arm_R_base/*"), 1);
  // Read before the run, while the piece is being built: a chair takes 6 parts and the other type
  // 7.
  const bool isChair = Area().GetBuildType() == BuildView5_BuildArea::BuildType::Chair;
  ASSERT_TRUE(RunUntil(Supplied([] { return Area().IsComplete(); })));
  EXPECT_EQ(PartsInPlace(), isChair ? 6 : 7);

  // A full box rack keeps the finished box in the build area. The piece is paid as the box closes,
  // after a second, and not again when the box finally moves to the rack.
  Stock(10, 99, kBoxes);
  EXPECT_NEAR(SecondsUntil([&] { return made[10] > 0; }), 1, 0.04f);
  RunFor(10);
  EXPECT_EQ(Count("box_Anim"), 1) << "the box waits for room";
  EXPECT_DOUBLE_EQ(Coin(), Gain(10));

  Stock(10, 0, kBoxes);
  RunFor(1);
  EXPECT_EQ(Held(10, kBoxes), 1);
  EXPECT_EQ(Count("box_Anim"), 0);
  EXPECT_DOUBLE_EQ(Coin(), Gain(10));
}

TEST_F(FurnitureLineTest, RobotsThatRaceForTheLastPartsLoseNoneAndInventNone) {
  StartWith({{10, 25}});
  LeaveAndReturn();
  // Clears parts already placed, so the four stocked below are the only ones that can be counted.
  Area().ClearData();
  Stock(10, 3, kSticks);
  Stock(10, 1, kPads);
  RunFor(10);
  // Three sticks and one pad are in place and no grip holds a further item. Four parts are too few
  // for either type, so nothing is made.
  EXPECT_EQ(PartsInPlace(), 4);
  EXPECT_EQ(Count("Grip/Item"), 0);
  EXPECT_EQ(made[10], 0);
}

TEST_F(FurnitureLineTest, LeavingOrAPrestigeAtAnyMomentNeitherJamsNorPaysTwice) {
  StartWith({{8, 25}, {10, 25}});
  ASSERT_TRUE(RunUntil(Supplied([] { return Area().IsComplete(); })));
  Stock(10, 0, kBoxes);
  // Only the leaving half of LeaveAndReturn, so that time passes while the player is away. The
  // return must find the box in the rack and not pay again.
  Factory().ClearData();
  RunFor(3);
  EXPECT_EQ(made[10], 1) << "a finished piece is paid while the player is away";
  LeaveAndReturn();
  RunFor(1);
  EXPECT_EQ(made[10], 1);
  EXPECT_EQ(Held(10, kBoxes), 1);

  const auto work = [&](float seconds) {
    const auto logs = [] { return Stock(8, 99), false; };
    RunUntil(Supplied(logs), seconds);
  };
  // The step of 0.37 makes the 16 rounds leave at different points of the work, from 0.1 to about
  // 5.65 seconds in.
  for (float moment = 0.1f; moment < 6; moment += 0.37f) {
    Stock(10, 0, kBoxes);
    work(moment);
    LeaveAndReturn();
    EXPECT_EQ(Count("wood_4_0"), 0);
    // A difference would be a box that is promised to the rack but will never arrive, and its
    // place would stay blocked.
    EXPECT_EQ(Station(10).Group(kBoxes).WorkerSubmitWoodCount(), Held(10, kBoxes));
  }
  Stock(10, 0, kBoxes);
  work(1.1f);
  // Falls in the middle of work. The area must go back to two arms, and both floors must still
  // produce afterwards.
  for (const int floor : {8, 10}) Station(floor).buildInfo->PrestigeUpgrade();
  EXPECT_EQ(Count("RoboticArea/*/*"), 2);
  made.clear();
  work(12);
  EXPECT_GE(made[8], 16);
  EXPECT_GE(made[10], 1);
}

TEST_F(FurnitureLineTest, BothRestUntilBuiltAndSurviveLeavingAtAnyMoment) {
  StartWith({{8, 10}, {10, 10}});
  // Gives 2 when both floors show their machines, and 1 while the station under test is still
  // unbuilt.
  const auto shown = [&] { return Count("machine_4/CoreMachine") + Count("machine/RoboticArea"); };
  for (const auto& [floor, seconds] : std::map<int, float>{{8, 9.2f}, {10, 4.25f}}) {
    SCOPED_TRACE(floor);
    StationView& station = Station(floor);
    // The last two moments are shortly before the build animation ends, for floor 8 at 8.5 and
    // 9.05 of 9.2 seconds. Leaving must finish the building, with no scale left halfway.
    for (const float leaveAt : {1.f, seconds - 0.7f, seconds - 0.15f}) {
      station.PlayUnlockFX();
      EXPECT_EQ(shown(), 1);
      station.ManualStartBuildAni();
      RunFor(leaveAt);
      LeaveAndReturn();
      EXPECT_EQ(shown(), 2);
      EXPECT_EQ(Press().forkliftView.Trans->LocalScale(), kOne);
    }
    station.PlayUnlockFX();
    station.ManualStartBuildAni();
    Stock(floor, 3);
    EXPECT_NEAR(SecondsUntil([&] { return !station.IsCreating(); }), seconds, 0.04f);
    // The logs were stocked before the building ended, and none may be used until then.
    EXPECT_EQ(Held(floor), 3);
    EXPECT_TRUE(RunUntil([&] { return Held(floor) < 3; }, 3));
  }
}

class FurnitureIncome : public FurnitureLineTest {
 protected:
  static constexpr float kSeconds = 180;

  // Counts the products anew, with `supply` called in every frame.
  template <class F>
  void Measure(F supply) {
    // The condition is always false, so the run lasts the full time and serves only to call
    // `supply`.
    const auto run = [&](float seconds) { RunUntil([&] { return supply(), false; }, seconds); };
    // The first 40 seconds let the line fill up; what is made in them is thrown away.
    run(40);
    made.clear();
    run(kSeconds);
  }
  // A share of 1 means that the floor earned just what it shows. The counts belong to the last
  // Measure, so read the share before the next one clears them.
  double ShareOfShown(int floor) {
    return made[floor] * Gain(floor) / kSeconds / Station(floor).FloorInfo->GetPerSecondIncome();
  }
};

class FurnitureIncomeSoak : public FurnitureIncome, public testing::WithParamInterface<int> {};
class FinishedFactoryIncomeSoak : public FurnitureIncome {};

TEST_P(FurnitureIncomeSoak, FloorTenEarnsNearWhatItsPadShowsWhenItsSuppliersKeepLevel) {
  const int level = GetParam();
  StartWith({{4, 1}, {6, level}, {8, level}, {10, level}});  // With its one road truck.
  Measure([] { Stock(6, 99), Stock(8, 99); });
  const double fed = ShareOfShown(10);
  const double press = ShareOfShown(8);
  // Now floor 10's own racks are kept full, which takes the suppliers out of the result. This
  // share is printed for comparison and not checked.
  Measure(Supplied([] { return false; }));
  const double flatOut = ShareOfShown(10);
  fmt::print(
      "level {:2}: floor 8 {:.2f} flat out; floor 10 {:.2f} behind its suppliers, {:.2f} flat "
      "out\n",
      level, press, fed, flatOut);
  EXPECT_THAT(fed, AllOf(Ge(0.7), Le(1.5)));
}

// With every floor and the house at the top, the road truck waits longest for the harvest trucks
// where its road crosses their lane, and must still carry off all that the robots make.
TEST_F(FinishedFactoryIncomeSoak, FloorTenEarnsNearWhatItsPadShowsWithItsOneTruck) {
  StartFinished({.blueTrucks = 1, .redTrucks = 1});  // The trucks that a player starts with.
  // Supplies nothing by hand, so this run shows what the factory delivers to floor 10 by itself.
  Measure([] {});
  const double fed = ShareOfShown(10);
  Measure(Supplied([] { return false; }));
  const double flatOut = ShareOfShown(10);
  fmt::print("floor 10 {:.2f} behind its suppliers, {:.2f} with its racks full\n", fed, flatOut);
  EXPECT_THAT(fed, AllOf(Ge(0.7), Le(1.5)));
  EXPECT_THAT(flatOut, AllOf(Ge(0.7), Le(1.5)));
}

// The press itself is much faster than its pad says; its small rack is what holds it back.
TEST_P(FurnitureIncomeSoak, FloorEightEarnsNearWhatItsPadShowsWhenWorkersSupplyIt) {
  const int level = GetParam();
  std::map<int, int> levels{{8, level}};
  for (int floor = 1; floor < 8; ++floor) levels[floor] = 20;
  // Gives 17, 18 and 20 workers for levels 1, 10 and 25; the other two settings get half, rounded
  // down.
  const int workers = 17 + level / 8;  // As many as a player has by then.
  StartWith(
      levels,
      fmt::format("set int HouseData_1_1 {}\nset int HouseData_2_1 {}\nset int HouseData_3_1 {}",
                  workers, workers / 2, workers / 2));
  Measure([] {});
  fmt::print("level {:2}: floor 8 {:.2f} behind {} workers\n", level, ShareOfShown(8), workers);
  // Level 25 lies just under the aim of 1.5 (1.49): a few percent more speed in the workers, or a
  // few more logs, and it is over.
  EXPECT_THAT(ShareOfShown(8), AllOf(Ge(0.7), Le(1.5)));
}

INSTANTIATE_TEST_SUITE_P(Level, FurnitureIncomeSoak, testing::Values(1, 10, 25),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace millrace
