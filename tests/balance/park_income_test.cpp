// What each of the park's tracks is worth in a finished factory.

#include <fmt/format.h>

#include "recycle/factory_recycle_module.h"
#include "recycle/upgrades/factory_recycle_balance_estimator.h"
#include "recycle/wood_kinds.h"
#include "support/station_test.h"

namespace millrace {
namespace {

struct Park {
  const char* name;
  int belt;
  int platform;
  int walls;
  double least;  // Logs sold a second.
  double most;
};

void PrintTo(const Park& park, std::ostream* out) { *out << park.name; }

// In the order in which a player buys. Measured over 450 s with the workers' timing nudged by up
// to 2% seven ways, the rows gave 3.80-3.83, 4.63-4.72, 5.56-5.63 and 6.22-6.51: each step brings
// at least 10%. Each row begins at least 6% above the most that the row before gave, so a track
// that brought nothing fails.
constexpr Park kParks[] = {
    {"Smallest", 1, 0, 1, 3.6, 4.0},
    {"Platform", 1, 14, 1, 4.45, 5.1},
    {"Belt", 25, 14, 1, 5.35, 5.85},
    {"Walls", 25, 14, 3, 6.0, 7.2},
};

// Over 150 s a row scattered by a seventh whenever the workers' timing moved a little.
constexpr double kSeconds = 450;

class ParkIncomeSoak : public StationTest, public testing::WithParamInterface<Park> {
 protected:
  struct Sales {
    int batches = 0;
    int logs = 0;
    double seconds = 0;
  };

  void SetUp() override {
    const Park& park = GetParam();
    StartFinished({}, fmt::format(R"(set int {0}_UNLOCK_100_1 1
                                     set int {0}_CONVEYOR_SPEED_UPGRADE_LEVEL_100_1 {1}
                                     set int {0}_UPGRADE_LEVEL_100_1 {2}
                                     set int {0}_WALL_UPGRADE_LEVEL_100_1 {3})",
                                  "FACTORY_RECYCLE_MODULE", park.belt, park.platform, park.walls));
  }

  static std::vector<Handle<Node>> Trucks() {
    const Handle<Node> park = FactoryRecycleModule::Current()->ParkRootTransform();
    return park->Find("MainModel/TruckGroup/RuntimeTruckRoot")->Children();
  }

  // Runs until the next batch has come and gone, and returns the logs that it took.
  int SellBatch() {
    std::map<std::uint64_t, int> loads;
    EXPECT_TRUE(RunUntil(
        [&] {
          const auto trucks = Trucks();
          for (const Node* truck : trucks) {
            loads[truck->InstanceId()] =
                truck->Find("Model")->Child(0)->Find(CARGO_ROOT_PATH)->ChildCount();
          }
          return trucks.empty() && !loads.empty();
        },
        300));  // The first batch waits until the river has brought enough.
    int logs = 0;
    for (const auto& [truck, load] : loads) logs += load;
    return logs;
  }

  // Whole batches only: where a fixed time happened to end would matter more than the park.
  Sales SellFor(double seconds) {
    Sales sales;
    for (const double start = now; sales.seconds < seconds; sales.seconds = now - start) {
      sales.logs += SellBatch();
      ++sales.batches;
    }
    return sales;
  }
};

TEST_P(ParkIncomeSoak, EachTrackSellsMoreLogs) {
  SellFor(70);  // The racks fill first, and the river is long.
  const Sales sales = SellFor(kSeconds);
  const double rate = sales.logs / sales.seconds;

  double shown = 0;
  for (const auto& floor : Factory().FactoryInfo->Floors()) shown += floor->GetPerSecondIncome();
  const auto income = [rate](int profitLevel) {
    return rate * FactoryRecycleBalanceEstimator::GetFactorySingleWoodReward(1, profitLevel);
  };
  fmt::print(
      "{}: {} logs every {:.1f} s, {:.2f} a second: {:.3g} coins, and at the best wood profit "
      "{:.3g}, {:.0f}% of what the floors show\n",
      GetParam().name, sales.logs / sales.batches, sales.seconds / sales.batches, rate, income(1),
      income(25), 100 * income(25) / shown);
  EXPECT_GE(rate, GetParam().least);
  EXPECT_LE(rate, GetParam().most);
  EXPECT_GT(income(25), 1.15 * income(1));
}

INSTANTIATE_TEST_SUITE_P(, ParkIncomeSoak, testing::ValuesIn(kParks),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace millrace
