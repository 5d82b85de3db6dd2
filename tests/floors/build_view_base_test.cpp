/*
 * Checks how a station stores wood: reserving and landing, the slots shown for it, the racks and
 * machines that come with upgrades, and the saved count. A reserved place counts against the
 * capacity at once, while only landed wood can be removed or is saved. The tests share the stored
 * preferences through kSaveKey, which a station reads when it is added.
 */
#include "engine/store/prefs.h"
#include "foundation/messages/send.h"
#include "support/yard_test.h"

namespace millrace {
namespace {

constexpr const char* kSaveKey = "BUILD_STORAGE_COUNT_2_1_0";

class StationTest : public YardTest {
 protected:
  StationTest() { StartYard(); }

  // A slot inside a switched-off rack doesn't count, because the whole chain of parents must be
  // active.
  static int ShownSlots(const TestStation& station) {
    int shown = 0;
    station.ItemGO->Walk(
        [&](Node& node) { shown += node.Name().starts_with("Slot") && node.ActiveInHierarchy(); });
    return shown;
  }
};

TEST_F(StationTest, ItemsReserveSlotsInOrderAndNeverOverfill) {
  TestStation& station = AddStation(2, kZero);
  // Empties the rack, which would otherwise start half full with 2 of 4.
  station.PlayUnlockFX();
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_THAT(station.TryPreAddWood(0)->position, IsNear(kRight * (0.1f * slot)));
  }
  EXPECT_FALSE(station.TryPreAddWood(0));
  EXPECT_FALSE(station.TryAddWood_AutoReg(1, 0));
  EXPECT_FALSE(station.TryRemoveWood(0)) << "nothing has landed";

  EXPECT_TRUE(station.TryAddWood(3, 0));
  // Three have landed and one place is left, so a load of two is refused whole instead of being
  // split.
  EXPECT_FALSE(station.TryAddWood(2, 0));
  EXPECT_EQ(ShownSlots(station), 3);
  EXPECT_FALSE(station.ItemGO->Find("Full")->ActiveSelf());
  EXPECT_TRUE(station.TryAddWood(1, 0));
  EXPECT_TRUE(station.ItemGO->Find("Full")->ActiveSelf());

  EXPECT_THAT(station.TryRemoveWood(0)->position, IsNear(kRight * 0.3f));
  EXPECT_FALSE(station.IsCapacityFull(0));
  EXPECT_EQ(ShownSlots(station), 3);
}

TEST_F(StationTest, RacksAndMachinesFollowTheUpgradeStepBothWays) {
  TestStation& station = AddStation(2, kZero);
  const Handle<Node> secondRack = station.ItemGO->Find("Rack_2");
  EXPECT_EQ(station.runningMachines, 1);
  EXPECT_FALSE(secondRack->ActiveSelf());

  station.FloorInfo->CheatMax();
  station.Refresh();
  EXPECT_EQ(station.runningMachines, 6);
  // The 2 loaded at the start and these 22 fill the 24 places exactly.
  EXPECT_TRUE(station.TryAddWood_AutoReg(22, 0));
  EXPECT_EQ(ShownSlots(station), 24);

  station.FloorInfo->PrestigeUpgrade();
  station.Refresh();
  EXPECT_EQ(station.runningMachines, 1);
  EXPECT_EQ(ShownSlots(station), 4);
  // The prestige cuts the capacity back to 4, and the surplus 20 are dropped.
  EXPECT_EQ(station.GetWorkerCapacityCurWoodCount(), 4);
  EXPECT_FALSE(secondRack->ActiveSelf());
}

TEST_F(StationTest, LoadsAtLeastHalfFullAndAtMostFull) {
  // The capacity is 4, so 0 is raised to 2, 3 is kept and 12 is cut to 4.
  for (const auto& [saved, loaded] : {std::pair{0, 2}, {3, 3}, {12, 4}}) {
    Prefs::SetInt(kSaveKey, saved);
    EXPECT_EQ(ShownSlots(AddStation(2, kZero)), loaded);
  }
}

TEST_F(StationTest, SavesWhatHasLandedAndIsNotToppedUpOnAReturn) {
  TestStation& station = AddStation(2, kZero);
  // Kept from before ClearData, so that SetData gets the same floor back.
  FloorInfo* floor = station.FloorInfo;
  Send::SendMsg(SendType::SaveGame);
  EXPECT_EQ(Prefs::GetInt(kSaveKey, -1), 2);
  station.PlayUnlockFX();
  EXPECT_EQ(Prefs::GetInt(kSaveKey, -1), 0);

  station.TryAddWood_AutoReg(1, 0);
  station.TryPreAddWood(0);
  station.PreRegWorkerCapacityWoodCount(2);
  station.ClearData();
  // The second call must not write over the count that the first one saved. The reserved and
  // announced wood is not in it.
  station.ClearData();
  EXPECT_EQ(Prefs::GetInt(kSaveKey, -1), 1);
  EXPECT_EQ(station.runningMachines, 0);

  station.SetData(floor, 0);
  EXPECT_EQ(station.GetWorkerCapacityCurWoodCount(), 1);
  EXPECT_EQ(station.PreRegWoodCount(), 0);
}

}  // namespace
}  // namespace millrace
