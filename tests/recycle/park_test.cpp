// The park in the real game.

#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "engine/core/format.h"
#include "foundation/messages/send.h"
#include "recycle/factory_recycle_module.h"
#include "recycle/intake/queue_path_member.h"
#include "recycle/upgrades/factory_recycle_balance_estimator.h"
#include "recycle/upgrades/factory_recycle_module_upgrade_controller.h"
#include "recycle/upgrades/factory_recycle_upgrade_cost_calculator.h"
#include "support/yard_test.h"
#include "ui/recycle/factory_upgrade_window.h"
#include "world/camera/camera_view_mgr.h"
#include "world/river/factory_drop_in_river_proxy.h"

namespace millrace {
namespace {

using Type = FactoryRecycleUpgradeType;
using Costs = FactoryRecycleUpgradeCostCalculator;
using Rewards = FactoryRecycleBalanceEstimator;
using testing::HasSubstr;

// The park keeps its logs here as JSON, in the form that Logs builds.
constexpr const char* kStorageKey = "FACTORY_RECYCLE_STORAGE_100_1";

// An unlocked park in a factory where nothing else happens.
class ParkTest : public YardTest {
 protected:
  // The extra prefs go in before the start command, one command a line. The last one needs no
  // newline of its own.
  void StartPark(const std::string& prefs = {}) {
    Play(
        "set int NQ_TUTORIAL_ID 107\nset int FLOOR_LEVEL_4_1 1\n"
        "set int FACTORY_RECYCLE_MODULE_UNLOCK_100_1 1\n" +
        prefs + "\nstart\nwait 0.5");
  }
  // A track brings its own underscore, as in "WALL_". An empty one names the plain UPGRADE_LEVEL
  // key, which sets how many logs the platform holds.
  static std::string Level(const std::string& track, int level) {
    return Format("set int FACTORY_RECYCLE_MODULE_{0}UPGRADE_LEVEL_100_1 {1}\n", track, level);
  }

  // Gives factory 1 its ten floors and factory 2 its first, so that the tests can switch between
  // the two.
  static std::string TwoFactories() {
    std::string prefs = "set int FLOOR_LEVEL_11_2 1\n";
    for (int floor = 1; floor <= 10; ++floor)
      prefs += Format("set int FLOOR_LEVEL_{0}_1 1\n", floor);
    return prefs;
  }

  // Looked up at each call, because a restart or a change of factory comes between the uses.
  static FactoryRecycleModule& Park() { return *FactoryRecycleModule::Current(); }
  int Count(const std::string& path) { return std::stoi(Play("print count:" + path)); }
  int Stored() { return Count("RuntimeStorageRoot/*"); }
  static std::vector<Handle<Node>> Trucks() {
    return Park().ParkRootTransform()->Find("MainModel/TruckGroup/RuntimeTruckRoot")->Children();
  }
  static int TruckCount() { return static_cast<int>(Trucks().size()); }

  // Hands the park a log without a node or a length; the key is what tells it the kind. False
  // means that it was refused, which is what ends Fill.
  static bool Store(const std::string& key) {
    const QueuePathMember log(nullptr, 0, key);
    return Park().TryStoreQueueWood(&log);
  }
  static void Fill() {
    while (Store("wood_0")) continue;
  }
  // Drops it just before the net.
  static void Float(const std::string& key) {
    const Vec3 spot{Rng().Range(-1.4f, 0.6f), -1.5f, 43};
    Factory().factoryDropInRiverProxy->CreateNewWood({spot, kZero, kOne}, spot + kForward, 0, key,
                                                     1);
  }
  // Leaves the park with that save, and comes back.
  static void Revisit(const std::string& saved) {
    // Leaving writes the present logs under the key, so the given save can only be put there
    // afterwards, and before SetData reads it.
    Park().ClearData();
    LocalSave::SetString(kStorageKey, saved);
    Park().SetData();
  }
  static std::string Save() {
    // The message makes the park save at once. Without it a change may wait about five seconds, as
    // the damaged save test shows.
    Send::SendMsg(SendType::SaveGame);
    return LocalSave::GetString(kStorageKey);
  }
  static std::string Logs(int count) {
    return R"({"target":[{"woodKey":"wood_0","count":)" + std::to_string(count) + "}]}";
  }
};

TEST_F(ParkTest, AFullPlatformSurvivesRestartsAndVisitsAtEveryLength) {
  // The gold pays for all fourteen upgrades that the loop buys through the platform's button.
  StartPark(TwoFactories() + "set string Gold 1e22");
  for (int level = 0; level <= 14; ++level) {
    if (level > 0) Play("look PlatformRoot/btn/*\ntap PlatformRoot/btn/*");
    Fill();
    // From 40 logs at level 0 to 40 + 20 * 14 = 320 at level 14.
    const int logs = 40 + 20 * level;
    ASSERT_EQ(Stored(), logs);

    Park().ClearData();
    Park().SetData();
    // No frame has passed since SetData, so this is the first batch alone.
    EXPECT_EQ(Stored(), 32) << "the rest come in the next frames";
    // A save in the middle of restoring must count the logs that are still to come: 40 at level 0,
    // though only 32 lie there. Otherwise leaving early would lose the rest.
    EXPECT_EQ(Save(), Logs(logs));

    // Goes to the second factory and back, which unloads and restores the park by the game's own
    // route.
    FactoryViewMgr::Instance().NextFactor(true);
    Play("wait 0.5\nexpect pref:CURRENT_FACTORY_ID_KEY == 2");
    FactoryViewMgr::Instance().NextFactor(false);
    Play("wait 0.5");
    EXPECT_EQ(Stored(), logs);
    Play("look 18 64");
    EXPECT_TRUE(CameraViewMgr::Instance().IsWorldPointInView({18, 0, 70})) << "the camera's area";
    // Levels 0, 4, 8 and 12 also go through a whole restart.
    if (level % 4 == 0) Play("restart\nstart\nwait 0.5");
    EXPECT_EQ(Stored(), logs);
    EXPECT_TRUE(Park().IsStorageFull());
  }
}

TEST_F(ParkTest, ADamagedSaveIsCutToWhatLiesOnThePlatform) {
  StartPark();
  // The platform holds 40 at this level, so 500 are cut to that. Entries of the same kind add up,
  // 3 + 4 = 7. In the last case the four bad entries are skipped with a single error between them,
  // and the five good logs stay.
  const struct {
    std::string saved;
    int logs;
    std::size_t errors;
  } cases[] = {
      {Logs(500), 40, 0},
      {R"({"target":[{"woodKey":"wood_0","count":3},{"woodKey":"wood_0","count":4}]})", 7, 0},
      {R"({"target":[null,{"woodKey":"","count":2},{"woodKey":"wood_1","count":-1},)"
       R"({"woodKey":"../WorkerBase","count":2},{"woodKey":"wood_0","count":5}]})",
       5, 1},
  };
  for (const auto& [saved, logs, errors] : cases) {
    Revisit(saved);
    // Gives the logs beyond the first batch the frames they need.
    Step(5);
    EXPECT_EQ(Stored(), logs) << saved;
    // Read directly and not through Save: the park has to write the corrected text unasked.
    EXPECT_EQ(LocalSave::GetString(kStorageKey), Logs(logs));
    EXPECT_EQ(TakeErrors().size(), errors);
  }

  Revisit("{not json");
  EXPECT_EQ(TakeErrors().size(), 1u);
  // A save that cannot be read leaves an empty park, which must still take logs and save them.
  EXPECT_TRUE(Store("wood_0"));
  RunFor(5.1f);
  EXPECT_EQ(LocalSave::GetString(kStorageKey), Logs(1)) << "saved by itself";

  Revisit(Logs(500));
  // This log arrives while the old ones are still being restored. It keeps its place, so only 39
  // of the 500 fit, and it is saved behind them as the newer kind.
  Store("wood_1");
  Step(5);
  EXPECT_EQ(Save(),
            R"({"target":[{"woodKey":"wood_0","count":39},{"woodKey":"wood_1","count":1}]})");
}

// The platform hands out its newest log first, so the order of the saved kinds decides which
// kind leaves first after a restart.
TEST_F(ParkTest, TheSaveKeepsTheKindsInTheOrderTheyCame) {
  const std::string inOrder =
      R"({"target":[{"woodKey":"wood_1","count":2},{"woodKey":"wood_0","count":3}]})";
  const auto kinds = [] {
    std::string names;
    const Handle<Node> platform = Park().ParkRootTransform()->Find(
        "MainModel/PlatformRoot/woodPlatform/Storage/RuntimeStorageRoot");
    // Six letters are enough for the kinds used here and cut off whatever follows in the node's
    // name. A key such as wood_4_1 would be shortened to wood_4.
    for (const Handle<Node>& log : platform->Children()) names += log->Name().substr(0, 6) + " ";
    return names;
  };
  StartPark();
  Store("wood_1");
  Store("wood_1");
  for (int i = 0; i < 3; ++i) Store("wood_0");
  EXPECT_EQ(Save(), inOrder);

  Park().ClearData();
  Park().SetData();
  Step(5);
  EXPECT_EQ(kinds(), "wood_1 wood_1 wood_0 wood_0 wood_0 ");
  // Saving again after the restore shows that the order is kept in the park as well as in the
  // text.
  EXPECT_EQ(Save(), inOrder);

  Play("restart\nstart\nwait 0.5");
  EXPECT_EQ(kinds(), "wood_1 wood_1 wood_0 wood_0 wood_0 ");
  EXPECT_EQ(Save(), inOrder) << "a restored park keeps the order";
}

TEST_F(ParkTest, ALockedParkIsHiddenAndLeavesItsSaveAlone) {
  // The unlock value is given, but not the tutorial and floor values that StartPark adds, and the
  // park must still count as locked.
  StartYard("set int FACTORY_RECYCLE_MODULE_UNLOCK_100_1 1");
  LocalSave::SetString(kStorageKey, Logs(9));
  EXPECT_FALSE(Store("wood_0"));
  EXPECT_EQ(Count("ParkRoot/*"), 0);
  // A locked park has no logs of its own, so saving must not replace the nine with an empty list.
  EXPECT_EQ(Save(), Logs(9));
}

TEST_F(ParkTest, TrucksPayForEachLogAndComeAgainWhileThePlatformStaysFull) {
  // Wall level 2 brings six trucks, and level 14 makes room for 320 logs.
  StartPark(Level("WALL_", 2) + Level("", 14) + Level("WOOD_PROFIT_", 7));
  const double coin = Coin();
  Fill();
  ASSERT_TRUE(RunUntil([] { return TruckCount() == 6; }, 4));
  ASSERT_TRUE(RunUntil([] { return TruckCount() == 0; }, 15));
  // Each truck takes 30, which leaves 140.
  EXPECT_EQ(Stored(), 320 - 6 * 30);
  // All 180 logs are paid at the reward of profit level 7; the tolerance of 6 leaves room for
  // rounding.
  EXPECT_NEAR(Coin() - coin, 6 * 30 * Rewards::GetFactorySingleWoodReward(1, 7), 6);

  Fill();
  // The next trucks are due about ten seconds after the refill: not within 9.8, but within the 0.4
  // that follow.
  EXPECT_FALSE(RunUntil([] { return TruckCount() > 0; }, 9.8f));
  ASSERT_TRUE(RunUntil([] { return TruckCount() > 0; }, 0.4f));
  // Topped up in each frame, the platform is never seen to have room.
  const auto keptFull = [](int trucks) {
    return [trucks] {
      Fill();
      return TruckCount() == trucks;
    };
  };
  // First waits until the trucks of the last round have left, then gives the next round its ten
  // seconds. The wait must run out even though the platform never stops being full in between.
  ASSERT_TRUE(RunUntil(keptFull(0), 20));
  EXPECT_TRUE(RunUntil(keptFull(1), 10.2f));
}

TEST_F(ParkTest, APlatformThatWasLeftFullIsServedAtOnceOnReturn) {
  StartPark(Level("WALL_", 1) + TwoFactories());
  // Three trucks within 4 seconds means that the return did not start the ten second wait again.
  // They can carry 90, more than the 40 stored, so fewer than 20 must be left.
  const auto isServed = [this] {
    return RunUntil([] { return TruckCount() == 3; }, 4) &&
           RunUntil([] { return TruckCount() == 0; }, 10) && Stored() < 20;
  };
  Fill();
  Play("restart\nstart");
  EXPECT_TRUE(isServed());

  Fill();
  FactoryViewMgr::Instance().NextFactor(true);
  RunFor(2);
  FactoryViewMgr::Instance().NextFactor(false);
  EXPECT_TRUE(isServed());
}

TEST_F(ParkTest, LeavingDuringTheLoadingPaysForWhatWasTaken) {
  StartPark(Level("WALL_", 1));
  const double coin = Coin();
  Fill();
  // At least ten logs have left the platform by then, so the trucks are in the middle of loading.
  ASSERT_TRUE(RunUntil([this] { return Stored() <= 30; }, 10));
  const int left = Stored();
  Factory().ClearData();
  // The logs taken so far are paid on leaving, though no truck has driven off with them. The save
  // then holds only what is left, so no log is both paid for and kept.
  EXPECT_NEAR(Coin() - coin, (40 - left) * Rewards::GetFactorySingleWoodReward(1), 1);
  EXPECT_EQ(LocalSave::GetString(kStorageKey), Logs(left));
  Step();
  // Logs that were in flight to a truck must not stay behind in the pool.
  EXPECT_EQ(Count("TempFlyPool/*"), 0);
}

TEST_F(ParkTest, OnlyWholeLogsGoToTheParkAndNoneIsLostWhenTheLanesChange) {
  StartPark(Level("CONVEYOR_SPEED_", 14));
  EXPECT_FLOAT_EQ(Park().ParkConveyorSpeedMul(), 1.4f);
  // Four of the six are whole logs, bound for the park. The wood_3 and the wood_4_1 are the two
  // that turn up under WoodGroup/p0 at the end.
  for (const char* key : {"wood_0", "wood_1", "wood_3", "wood_4_1", "wood_0", "wood_1"}) {
    Float(key);
    RunFor(0.4f);
  }
  ASSERT_TRUE(RunUntil([] { return Factory().factoryDropInRiverProxy->ActiveWood().empty(); }, 10));
  // Makes sure that some logs are still on their way when the lanes change; otherwise the test
  // would prove nothing.
  ASSERT_LT(Stored(), 4);

  // The step from level 14 to 15 changes the lanes, and the speed factor falls from 1.4 to about
  // 0.73. False as the last argument makes the upgrade free.
  ASSERT_TRUE(Park().UpgradeController().TryUpgradeWindowItem(Type::ConveyorSpeed, 14, false));
  EXPECT_NEAR(Park().ParkConveyorSpeedMul(), 0.729167f, 1e-5f);
  // Eight frames later all four are stored, so those that were under way have been handed over and
  // not dropped.
  Step(8);
  EXPECT_EQ(Stored(), 4);
  EXPECT_TRUE(RunUntil([this] { return Count("WoodGroup/p0/*") == 2; }, 20));
}

TEST_F(ParkTest, PricesShareOutHalfOfTheFactorysCost) {
  StartPark();
  double budget = 0;
  for (int number = 4; number <= 10; ++number) {
    const FloorInfo& floor = *Factory().FactoryInfo->GetFloorInfoFromLocalID(number);
    // The part of the budget that production adds, on top of the unlock cost, for floors 4 to 10.
    budget += floor.GetUnlockCost() + 300 * std::pow(10., number) * 12 * floor.RefFloor().GrindRate;
  }
  for (const int steps : {0, 3, 6, 25}) {
    double total = 0;
    // Both ends count: 0 steps is one price that takes the whole half, and 3 steps are four
    // prices. The sum must stay the same however finely it is divided.
    for (int step = 0; step <= steps; ++step)
      total += Costs::GetUpgradeCost(1, Type::Capacity, step, steps);
    EXPECT_NEAR(total / budget, 0.5, 1e-6) << steps;
  }

  const auto window = [](int level) {
    return Costs::GetAdaptedUpgradeCost(1, Type::Capacity, 6, level, 1, 25);
  };
  // The window spreads six prices over levels 1 to 25. Level 1 has the first, level 24 the last,
  // and level 25 repeats it instead of asking for a seventh.
  EXPECT_EQ(window(1), Costs::GetUpgradeCost(1, Type::Capacity, 0, 6));
  EXPECT_EQ(window(24), Costs::GetUpgradeCost(1, Type::Capacity, 5, 6));
  EXPECT_EQ(window(25), window(24));

  // Floor 4 at level 1 makes 10,000 a product; the first two trucks share it, halved.
  const float woodPerProduct = RefTruckData::GetRef(1)->Spd + RefTruckData::GetRef(2)->Spd;
  EXPECT_NEAR(Rewards::GetFactorySingleWoodReward(1, 0), 5000 / woodPerProduct, 0.01);
  // The reward has to rise at every level, or a purchase would bring nothing.
  for (int level = 2; level <= 25; ++level) {
    EXPECT_GT(Rewards::GetFactorySingleWoodReward(1, level),
              Rewards::GetFactorySingleWoodReward(1, level - 1));
  }
}

TEST_F(ParkTest, APurchaseNeedsTheGoldAndTheLevelThatWasOffered) {
  StartPark(Level("WOOD_PROFIT_", 4) + Level("CONVEYOR_SPEED_", 30));
  auto& upgrades = Park().UpgradeController();
  // The level passed in is the one that the buyer was shown. Here the save claims 30 and the offer
  // from 25 is refused, although it is free.
  EXPECT_FALSE(upgrades.TryUpgradeWindowItem(Type::ConveyorSpeed, 25, false));
  // The park is at 4, so an offer from 3 is out of date. The next one has the right level but asks
  // for payment without the gold.
  EXPECT_FALSE(upgrades.TryUpgradeWindowItem(Type::WoodProfit, 3, false));
  EXPECT_FALSE(upgrades.TryUpgradeWindowItem(Type::WoodProfit, 4, true));

  // Exactly enough, rounded up to a whole coin, so at most 1 may remain after the purchase.
  CurrencyMgr::Instance().SetGold(std::ceil(upgrades.GetWindowUpgradeCost(Type::WoodProfit)));
  EXPECT_EQ(Park().TryGetGoldUpgradeableTarget(), Park().TryGetWindowUpgradeTarget());
  const auto bought = upgrades.TryUpgradeWindowItem(Type::WoodProfit, 4, true);
  ASSERT_TRUE(bought);
  // Going from 4 to 5 reaches a new stage and names the node that changes. Going from 5 to 6
  // succeeds too but changes none.
  EXPECT_THAT(bought->stageChangedTarget->Path(), HasSubstr("parkBG/ModelGroup/Tier_1"));
  EXPECT_LE(CurrencyMgr::Instance().Gold(), 1);
  EXPECT_EQ(upgrades.TryUpgradeWindowItem(Type::WoodProfit, 5, false)->stageChangedTarget, nullptr);
}

TEST_F(ParkTest, AWorldChangeEndsTheStageShowWithTheWindowsClosed) {
  // One level below a stage, so the tap on the option starts the show.
  StartPark(Level("CONVEYOR_SPEED_", 9) + "set string Gold 1e22");
  Play("look ParkRoot/btn_Upgrade\ntap ParkRoot/btn_Upgrade\nwait 1\ntap option1/btn_icon");
  // The locked camera proves that the show is running before it is cut short.
  EXPECT_FALSE(CameraViewMgr::Instance().IsCameraDragEnabled());
  Send::SendMsg(SendType::WorldChange);
  // Checked without a frame in between: the message itself has to end the show and free the
  // camera.
  EXPECT_FALSE(FactoryUpgradeWindowAnimationController::IsStageChangePlaying());
  EXPECT_TRUE(CameraViewMgr::Instance().IsCameraDragEnabled());
  // Long enough for anything left of the show to open the window again, which must not happen.
  Play("wait 2\nexpect open:FactoryUpgradeWindow == 0");
}

// Whether the outlines of two trucks, 1.44 by 3.44, overlap on the ground.
bool Overlap(const Node& a, const Node& b) {
  // Two rectangles are apart if their centres lie at least as far from each other along one of
  // these four axes as both reach together. Side by side and parallel, the reach is 0.72 + 0.72 =
  // 1.44, so trucks that only touch do not overlap.
  for (const Vec3 axis : {a.Right(), a.Forward(), b.Right(), b.Forward()}) {
    float reach = 0;
    for (const Node* truck : {&a, &b}) {
      reach += 0.72f * std::abs(glm::dot(truck->Right(), axis)) +
               1.72f * std::abs(glm::dot(truck->Forward(), axis));
    }
    if (std::abs(glm::dot(a.Position() - b.Position(), axis)) >= reach) return false;
  }
  return true;
}

class ParkSoak : public ParkTest {
 protected:
  // Floats two pieces a second, of which one in four is no log, and watches all trucks.
  void RunRiver(int minutes) {
    constexpr float kLongestTrip = 15;
    constexpr std::size_t kClogged = 25;  // Left at the net until they sink, 40 would gather.
    constexpr const char* kKeys[] = {"wood_0", "wood_1", "wood_0", "wood_3",
                                     "wood_1", "wood_0", "wood_1", "wood_4_1"};
    std::map<std::uint64_t, float> onRoad;  // Seconds, by truck.
    // At 60 frames a second, a minute has 3600.
    for (int frame = 0; frame < minutes * 3600; ++frame) {
      if (frame % 30 == 0) Float(kKeys[frame / 30 % 8]);
      Step();
      ASSERT_LT(Factory().factoryDropInRiverProxy->ActiveWood().size(), kClogged)
          << "frame " << frame;

      std::vector<Handle<Node>> trucks = Trucks();
      // Built anew in each frame, so a truck that has left drops out and its time is not carried
      // on.
      std::map<std::uint64_t, float> stillOnRoad;
      for (const Node* truck : trucks) {
        // A truck not seen before starts from the map's default of 0. Its first time is then
        // exactly kFrame, which is how a new trip is told below.
        const float seconds = stillOnRoad[truck->InstanceId()] =
            onRoad[truck->InstanceId()] + kFrame;
        ASSERT_LT(seconds, kLongestTrip) << "frame " << frame;
        if (seconds == kFrame) ++parkTrips;
      }
      onRoad = std::move(stillOnRoad);

      // Adds the Net's own trucks, known by their Col child, for the overlap check only. They come
      // after the loop above so that they do not count as park trips.
      std::ranges::copy_if(Factory().ItemGO->Find("Net")->Children(), std::back_inserter(trucks),
                           [](const Node* node) { return node->Find("Col") != nullptr; });
      for (std::size_t a = 0; a < trucks.size(); ++a) {
        // Starting below a compares each pair once and no truck with itself.
        for (std::size_t b = 0; b < a; ++b) {
          ASSERT_FALSE(Overlap(*trucks[a], *trucks[b]))
              << "frame " << frame << " at " << testing::PrintToString(trucks[a]->Position());
        }
      }
    }
  }

  int parkTrips = 0;
};

TEST_F(ParkSoak, AnHourWithEveryWallOpenHasNoJam) {
  StartPark(Level("WALL_", 3) + Level("", 6) + Level("CONVEYOR_SPEED_", 15));
  RunRiver(60);
  // Wall level 3 has nine trucks, so this asks for more than twenty rounds in the hour.
  EXPECT_GT(parkTrips, 9 * 20);
}

TEST_F(ParkSoak, TheTrucksOfOneWallKeepTheirDistance) {
  StartPark(Level("WALL_", 1));
  RunRiver(5);
  // Three trucks, and more than three rounds in five minutes.
  EXPECT_GT(parkTrips, 3 * 3);
}

TEST_F(ParkSoak, TheNetsTrucksKeepTheRiverClearWhenTheParkIsFull) {
  // No wall level is set and the platform is full, so the Net's trucks have to clear everything
  // that floats down. The limit on wood in the river, checked in each frame, is the test.
  StartPark();
  Fill();
  RunRiver(10);
}

}  // namespace
}  // namespace millrace
