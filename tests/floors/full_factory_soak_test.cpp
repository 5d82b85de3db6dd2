#include "floors/stations/build_view_2.h"
#include "support/station_test.h"

namespace millrace {
namespace {

constexpr int kStations[] = {2, 4, 6, 8, 10};

// Ten floors at their last level with a full house and both fleets, with or without the boost.
class FullFactorySoak : public StationTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override { StartFinished({}); }

  template <class F>
  void Run(float seconds, F eachFrame) {
    made.clear();
    RunUntil(
        [&] {
          if (GetParam() && !FactoryMgr::Instance().BoostOpen()) Boost();
          return eachFrame(), false;
        },
        seconds);
  }

  // What each station makes in a minute when it lacks nothing. All seven arms must take part.
  std::map<int, int> OutputFlatOut() {
    std::map<const Node*, Vec3> atRest;
    Factory().FloorParent->Walk([&](const Node& node) {
      if (node.Name() == "ArmPos") atRest[&node] = node.Position();
    });
    EXPECT_EQ(atRest.size(), 7u);
    const auto supply = [&] {
      for (const int floor : kStations) Stock(floor, 99);
      Stock(10, 99, 1);
      std::erase_if(atRest, [](const auto& arm) { return arm.first->Position() != arm.second; });
    };
    Run(15, supply);
    Run(60, supply);
    for (const auto& [arm, position] : atRest) ADD_FAILURE() << arm->Path() << " never moved";
    return made;
  }

  std::vector<Handle<RoadTruckViewBase>> Trucks() {
    std::vector<Handle<RoadTruckViewBase>> trucks;
    for (const auto& truck : Station<BuildView_2>(4).traffic.Trucks())
      trucks.push_back(truck.get());
    return trucks;
  }
};

TEST_P(FullFactorySoak, NothingJamsInHalfAnHour) {
  constexpr int kRoundMinutes = 3;
  const std::map<int, int> fresh = OutputFlatOut();
  std::map<int, int> total;
  int nodesEarly = 0;
  for (int minute = 0; minute < 30; minute += kRoundMinutes) {
    SCOPED_TRACE(testing::Message() << "from minute " << minute);
    const auto trucks = Trucks();
    Run(kRoundMinutes * 60, [] {});
    for (const int floor : kStations) {
      EXPECT_GT(made[floor], 0) << "floor " << floor << " stands still";
      total[floor] += made[floor];
    }
    EXPECT_THAT(trucks, testing::Each(testing::IsFalse())) << "a truck is still on the road";
    // Items that never leave a belt, a queue or the river would pile up.
    const int nodes = std::stoi(Play("print nodes"));
    if (minute == 3 * kRoundMinutes) nodesEarly = nodes;
    EXPECT_TRUE(nodesEarly == 0 || nodes < nodesEarly * 1.15) << nodesEarly << " to " << nodes;
  }

  // One jammed machine of six would cost a sixth.
  const std::map<int, int> worn = OutputFlatOut();
  for (const int floor : kStations) {
    EXPECT_GT(worn.at(floor), 0.88 * fresh.at(floor)) << "floor " << floor;
    const BuildInfo& info = *Station(floor).buildInfo;
    fmt::print("floor {:2}: {:.2f} of the shown income\n", floor,
               total[floor] * info.GetSingleGain() / (30 * 60) / info.GetPerSecondIncome());
  }
}

INSTANTIATE_TEST_SUITE_P(, FullFactorySoak, testing::Bool(),
                         [](const auto& test) { return test.param ? "Boosted" : "Plain"; });

}  // namespace
}  // namespace millrace
