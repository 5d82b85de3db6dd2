// All five stations together, interrupted while they are built and while they work.

#include "foundation/save/local_save.h"
#include "support/station_test.h"

namespace millrace {
namespace {

constexpr int kStations[] = {2, 4, 6, 8, 10};

class StationRestartTest : public StationTest {
 protected:
  StationRestartTest() { StartWith({{2, 25}, {4, 25}, {6, 25}, {8, 25}, {10, 25}}); }

  template <class F>
  static void ForEachRack(F visit) {
    for (const int floor : kStations) {
      const int groups = floor == 10 ? 3 : floor == 4 ? 2 : 1;
      for (int group = 0; group < groups; ++group) {
        visit(fmt::format("BUILD_STORAGE_COUNT_{}_1_{}", floor, group),
              Station(floor).Group(group));
      }
    }
  }

  static std::map<std::string, int> Racks() {
    std::map<std::string, int> counts;
    ForEachRack(
        [&](const std::string& key, const auto& rack) { counts[key] = rack.CurWoodCount(); });
    return counts;
  }

  // Not to the brim, so that every station has room for what it makes.
  static void FillRacks() {
    ForEachRack([](const auto&, auto& rack) { rack.SetStorageWoodCount(rack.MaxWoodCount() - 2); });
  }

  void RestartAndExpectNothingLostOrGained() {
    const auto racks = Racks();
    const double coin = Coin();
    Play("restart");
    for (const auto& [key, count] : racks) EXPECT_EQ(LocalSave::GetInt(key), count) << key;

    // With no time away, which would earn coin of its own.
    Play("set string OfflineDate 2100000000\n start");
    EXPECT_DOUBLE_EQ(Coin(), coin);
    // A load tops a rack up to half.
    for (const auto& [key, count] : Racks()) EXPECT_GE(count, racks.at(key)) << key;
    for (const int floor : kStations) EXPECT_FALSE(Station(floor).IsCreating()) << floor;
  }
};

TEST_F(StationRestartTest, ARestartDuringTheBuildUpsKeepsTheRacksAndFindsThemBuilt) {
  // Before any has begun, and while floor 2, floors 4 and 6, and floor 8 spring up.
  for (const float moment : {0.f, 1.5f, 4.27f, 9.1f}) {
    SCOPED_TRACE(moment);
    for (const int floor : kStations) {
      Station(floor).PlayUnlockFX();
      if (moment > 0) Station(floor).ManualStartBuildAni();
    }
    FillRacks();
    RunFor(moment);
    RestartAndExpectNothingLostOrGained();
  }
}

TEST_F(StationRestartTest, ARestartDuringTheWorkKeepsTheRacksAndPaysNothingAgain) {
  for (float moment = 2.3f; moment < 10; moment += 1.13f) {
    SCOPED_TRACE(moment);
    FillRacks();
    RunFor(moment);
    RestartAndExpectNothingLostOrGained();
  }
}

TEST_F(StationRestartTest, APrestigeAtAnyMomentKeepsWhatTheSmallerRacksHoldAndAllWorkOn) {
  for (float moment = 2.3f; moment < 10; moment += 1.13f) {
    SCOPED_TRACE(moment);
    for (const int floor : kStations) {
      Station(floor).buildInfo->CheatMax();
      Station(floor).Refresh();
    }
    FillRacks();
    RunFor(moment);
    const auto racks = Racks();
    const double coin = Coin();
    for (const int floor : kStations) Station(floor).buildInfo->PrestigeUpgrade();
    EXPECT_EQ(Coin(), coin);
    ForEachRack([&](const std::string& key, const auto& rack) {
      EXPECT_EQ(rack.CurWoodCount(), std::min(racks.at(key), rack.MaxWoodCount())) << key;
    });

    made.clear();
    EXPECT_TRUE(RunUntil([&] { return FillRacks(), made.size() == std::size(kStations); }, 40));
    ForEachRack([](const std::string& key, const auto& rack) {
      EXPECT_LE(rack.CurWoodCount(), rack.WorkerSubmitWoodCount()) << key;
    });
  }
}

}  // namespace
}  // namespace millrace
