// The parts of the park that work on numbers and bare nodes.

#include "engine/math/random.h"
#include "recycle/intake/grid_storage_3d.h"
#include "recycle/intake/queue_path.h"
#include "recycle/storage/factory_recycle_module_stored_wood_index.h"
#include "recycle/storage/park_wood_storage_planner.h"
#include "recycle/trucks/factory_recycle_truck_cargo_storage_module.h"
#include "recycle/trucks/truck_steering.h"
#include "recycle/wood_kinds.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

using Planner = ParkWoodStoragePlanner;

const Vec3 kLog = FindWoodKind("wood_0")->size;
const Vec3 kStick = FindWoodKind("wood_3")->size;
const Vec3 kPad = FindWoodKind("wood_4_1")->size;

Planner Platform(float width, float depth) {
  return {kZero, {width, 0, depth}, 0.4f, kWoodCellSize};
}

// The store is taken by reference, so a named one is still full afterwards. Pass a copy, as the
// truck bed test does, to count again from empty. The loop ends only when TryAllocate refuses.
int CountUntilFull(auto&& store, Vec3 size) {
  int count = 0;
  while (store.TryAllocate(size)) ++count;
  return count;
}

TEST(StoragePlanner, NeverOverlapsOrLeavesTheBoxWhateverComesAndGoes) {
  struct Placed {
    Vec3 size;
    Planner::Allocation at;
  };
  // Pieces may touch each other and the walls, so rounding must not count as an overlap.
  constexpr Vec3 kSlack{1e-4f};
  for (int seed = 0; seed < 40; ++seed) {
    Random random(seed);
    const Cells room{random.Range(3, 30), 2, random.Range(5, 60)};
    const Vec3 box = Vec3(room) * kWoodCellSize;
    // The planner gets a box a hundredth short each way, while the checks below use the full one:
    // it may count an almost whole cell as whole, but go no further.
    Planner planner = Platform(box.x - 0.01f, box.z - 0.01f);
    std::vector<Placed> stack;
    for (int step = 0; step < 600; ++step) {
      if (!stack.empty() && random.Range(0, 100) < 35) {
        // The stack mirrors the planner's own order. Its last entry is the one allocation that may
        // be undone, so a refusal here means that the two have drifted apart.
        ASSERT_TRUE(planner.TryRollbackLastAllocation(stack.back().at.handle)) << seed;
        stack.pop_back();
        continue;
      }
      const Vec3 size = kWoodKinds[random.Range(0, 4)].size;
      // Asked before the allocation, which changes the answer for the next piece.
      const bool promised = planner.CanAllocate(size);
      const auto at = planner.TryAllocate(size);
      ASSERT_EQ(at.has_value(), promised) << seed;
      if (!at) continue;
      ASSERT_TRUE(glm::all(glm::greaterThan(at->localPos - size / 2.f, -kSlack))) << seed;
      ASSERT_TRUE(glm::all(glm::lessThan(at->localPos + size / 2.f, box + kSlack))) << seed;
      for (const Placed& other : stack) {
        // Two boxes are apart if there is a gap along at least one axis. With centres 0.5 apart
        // and both pieces 0.5 long, the gap is 0, which is above -0.0001 and passes.
        const Vec3 gap = glm::abs(other.at.localPos - at->localPos) - (size + other.size) / 2.f;
        ASSERT_TRUE(glm::any(glm::greaterThan(gap, -kSlack))) << seed;
      }
      stack.push_back({size, *at});
    }
  }
}

TEST(StoragePlanner, FillsGapsFirstAndUndoesOnlyTheLatest) {
  Planner planner = Platform(0.65f, 2.59f);
  const auto log = planner.TryAllocate(kLog);
  planner.TryAllocate(kStick);
  const auto inGap = planner.TryAllocate(kStick);
  // The second stick belongs beside the first log, at z 0.75, and not behind it, where the next
  // log ends up at z 1.95.
  EXPECT_THAT(inGap->localPos, IsNear(Vec3(0.44f, 0.1f, 0.75f)));

  // The log is not the latest allocation. The refusal must also change nothing, or the rollback of
  // the stick on the next line would fail.
  EXPECT_FALSE(planner.TryRollbackLastAllocation(log->handle));
  EXPECT_TRUE(planner.TryRollbackLastAllocation(inGap->handle));
  EXPECT_THAT(planner.TryAllocate(kStick)->localPos, IsNear(inGap->localPos));
  EXPECT_THAT(planner.TryAllocate(kLog)->localPos, IsNear(Vec3(0.165f, 0.2f, 1.95f)));
}

TEST(StoragePlanner, GrowsByTheTotalToWhatANewOneWouldHold) {
  Planner bySteps = Platform(1.6f, 2.55f);
  bySteps.AppendDepth(1.22f);
  // Both ways end at 2.55 + 1.22 = 3.77, yet the appended piece makes room for 15 logs and growing
  // to the total for only 10, as many as a new planner of that depth holds. The two calls are
  // therefore not interchangeable.
  EXPECT_EQ(CountUntilFull(bySteps, kLog), 15);

  Planner byTotal = Platform(1.6f, 2.55f);
  byTotal.GrowToDepth(3.77f);
  EXPECT_EQ(CountUntilFull(byTotal, kLog), 10);
  EXPECT_EQ(CountUntilFull(Platform(1.6f, 3.77f), kLog), 10);

  // The count above left the planner full, so this log fits only because the second argument lets
  // the depth grow.
  EXPECT_TRUE(byTotal.TryAllocate(kLog, true));
  EXPECT_FALSE(byTotal.TryAllocate({0.3f, 1, 1}, true)) << "no depth makes up for height";
}

TEST(TruckBeds, HoldTheirLoads) {
  const GridStorage3D bed(kWoodCellSize, {1.1f, 0.8f, 2.61f});
  EXPECT_EQ(CountUntilFull(GridStorage3D(bed), kLog), 12);
  EXPECT_EQ(CountUntilFull(GridStorage3D(bed), kStick), 100);
  EXPECT_EQ(CountUntilFull(GridStorage3D(bed), kPad), 40);

  FactoryRecycleTruckCargoStorageModule cargo(kWoodCellSize, {1.1f, 2, 2.61f});
  // Only the height differs from the bed above, and the count follows it: 30 / 12 = 2 / 0.8.
  EXPECT_EQ(CountUntilFull(cargo, kLog), 30);
  cargo.Clear();
  cargo.TryAllocate(kLog);
  cargo.TryAllocate(kLog);
  // Both small pieces are expected with their centre at 0.1, so on the floor beside and behind the
  // two logs, not on top of them.
  EXPECT_THAT(*cargo.TryAllocate(kStick), IsNear(Vec3(0.77f, 0.1f, 0.25f)));
  EXPECT_THAT(*cargo.TryAllocate(kPad), IsNear(Vec3(0.275f, 0.1f, 1.55f)));
}

using ParkParts = EngineTest;

TEST_F(ParkParts, AConveyorPacksItsLogsAtTheHeadAndKeepsItsEntryClear) {
  QueuePath belt({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, true);
  std::vector<Handle<Node>> logs;
  const auto add = [&] {
    // The node is noted before the belt decides, so a refused log is in the list too. The member
    // owns its node: the refused one is gone at the end of the test, like the removed one.
    logs.push_back(Node::Create("log"));
    return belt.TryAdd(std::make_unique<QueuePathMember>(logs.back(), 0.3f, "wood_0"));
  };
  EXPECT_TRUE(add());
  EXPECT_FALSE(belt.CanAddNewMember(0.3f));
  // The log has not moved yet, and only one that has come to the head counts as first.
  EXPECT_EQ(belt.GetFirstMember(), nullptr);

  // The update has to come first, since the log just added still blocks the entry.
  do belt.Update(1);
  while (add());
  ASSERT_EQ(logs.size(), 7u) << "six fit, and the seventh was refused";
  // The belt is 2 long and a log takes 0.3. The first stops with its centre at 1.85, the sixth at
  // 1.85 - 5 * 0.3 = 0.35, and the 0.2 left over is too short for a seventh.
  EXPECT_THAT(logs[0]->Position(), IsNear(Vec3(0.85f, 0, 1)));
  EXPECT_THAT(logs[5]->Position(), IsNear(Vec3(0, 0, 0.35f)));
  EXPECT_NEAR(std::abs(logs[5]->Forward().x), 1, 1e-3f) << "it lies across the belt";

  belt.Remove(belt.GetFirstMember());
  belt.Update(1);
  Step();
  EXPECT_EQ(logs[0], nullptr);
  EXPECT_EQ(logs[6], nullptr);
  EXPECT_THAT(logs[1]->Position(), IsNear(Vec3(0.85f, 0, 1)));
}

TEST_F(ParkParts, ATruckHasReachedAQueuePointThatItDroveOver) {
  const Handle<Node> point = SpawnYaml("{pos: [10, 0, 0], rot: [0, 90, 0]}");
  const auto reached = [&](Vec3 before, Vec3 now) {
    // The function takes the present position before the earlier one, the reverse of this helper.
    return steering::HasReachedQueuePoint(*point, now, before);
  };
  // The point faces along x. Half a unit short is near enough, and the height of 3 is ignored.
  EXPECT_TRUE(reached({5, 0, 0}, {9.5f, 3, 0}));
  // This step jumps from 2 before the point to 2 past it, which counts at 0.5 to the side but not
  // at 0.7. A step that begins beyond the point does not count either.
  EXPECT_TRUE(reached({8, 0, 0.5f}, {12, 0, 0.5f}));
  EXPECT_FALSE(reached({8, 0, 0.7f}, {12, 0, 0.7f}));
  EXPECT_FALSE(reached({5, 0, 0}, {9, 0, 0}));
  EXPECT_FALSE(reached({11, 0, 0}, {12, 0, 0}));
}

TEST_F(ParkParts, TheIndexGivesTheRightmostLogFirst) {
  FactoryRecycleModuleStoredWoodIndex index;
  index.Add({"lost", nullptr, {}});
  index.Add({"far", SpawnYaml("pos: [2, 0, 5]"), {}});
  index.Add({"left", SpawnYaml("pos: [-9, 0, 9]"), {}});
  index.Add({"near", SpawnYaml("pos: [2, 0, 1]"), {}});
  std::vector<std::string> order;
  while (const auto log = index.PopRightmost()) order.push_back(log->woodKey);
  // The largest x comes first and, at the same x, the largest z: 5 before 1. An entry without a
  // node comes last but is still handed out.
  EXPECT_THAT(order, testing::ElementsAre("far", "near", "left", "lost"));
}

}  // namespace
}  // namespace millrace
