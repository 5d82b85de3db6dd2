/*
 * Plays short sessions of the factory economy and compares money, states and messages with fixed
 * amounts. A test saves values first, because Start reads them, then acts through the managers and
 * moves time with Tick or by changing now alone. StartAgain acts as a restart, so whatever still
 * holds after it came from the saved values. Coin gathers in a factory and turns into gold in the
 * wallet when it is collected, which is why the two are checked apart.
 */
#include "economy/business_mgr.h"
#include "economy/ceos/ceo_mgr.h"
#include "economy/economy_fixture.h"
#include "economy/factory/build_info_2.h"
#include "economy/offline_mgr.h"

namespace millrace {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using FloorTest = EconomyTest;
using FactoryTest = EconomyTest;

TEST_F(FloorTest, GainAndCostsFollowTheFloorAndItsLevel) {
  struct Case {
    int id, level;
    double gain, income, unlock, upgrade;
  };
  const Case cases[] = {
      {1, 2, 34, 34, 0, 240},
      {2, 1, 200, 100, 8e3, 2400},
      {3, 0, 0, 0, 14e4, 0},
      {4, 3, 24e3, 36e3, 2e6, 144e4},  // From floor 4 on the gain is halved.
      {11, 1, 2e11, 1e11, 62e12, 12e11},
  };
  // Level 0 means locked: floor 3 earns nothing and has no upgrade cost, yet it still quotes its
  // unlock cost.
  for (const Case& c : cases) SaveLevel(c.id, c.level);
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_DOUBLE_EQ(Floor(c.id).Gain(), c.gain);
    EXPECT_NEAR(Floor(c.id).GetPerSecondIncome(), c.income, c.income * 1e-6);
    EXPECT_DOUBLE_EQ(Floor(c.id).GetUnlockCost(), c.unlock);
    EXPECT_DOUBLE_EQ(Floor(c.id).GetUpgradeCost(), c.upgrade);
  }
}

TEST_F(FloorTest, UnlocksUpgradesAndPrestigesForWhatThePlayerCanPay) {
  Start();
  const int& shown = Listen(SendType::ShowNewFloor);
  FloorInfo& floor = Floor(1);
  EXPECT_FALSE(floor.TryUpgrade());
  EXPECT_TRUE(floor.TryUnlock());
  EXPECT_FALSE(floor.TryUnlock());
  Wallet().SetGold(119);
  EXPECT_FALSE(floor.TryUpgrade());

  // Going up from level n costs 120 * n, so the way from 1 to the top level of 25 takes 120 * (1 +
  // ... + 24) = 36,000. With exactly that in the wallet, one wrong price would leave gold over or
  // stop the climb early.
  Wallet().SetGold(36'000);
  while (floor.TryUpgrade()) continue;
  EXPECT_EQ(Wallet().Gold(), 0);
  EXPECT_TRUE(floor.CanPrestigeUpgrade());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Logged("Window: RateWindow"), 1);

  // Prestige puts the floor back to level 1 with four times the usual gain of 20 and upgrade cost
  // of 120.
  floor.PrestigeUpgrade();
  StartAgain();
  EXPECT_EQ(Floor(1).Level(), 1);
  EXPECT_EQ(Floor(1).Gain(), 80);
  EXPECT_EQ(Floor(1).GetUpgradeCost(), 480);
  EXPECT_TRUE(Floor(1).IsPrestigeMax());
}

TEST_F(FloorTest, ACountdownRunsByTheClockAndIsPaidAtBothEnds) {
  Start();
  Wallet().SetGold(4e6);
  // The answer is false although 2e6 is paid here, because this call only starts the countdown.
  // The call after the countdown pays the other 2e6 and opens the floor.
  EXPECT_FALSE(Floor(4).TryUnlock());
  Tick(60);
  EXPECT_EQ(Floor(4).GetSkipUnlockTimeCost(), 10);

  now += 120;
  StartAgain();
  EXPECT_EQ(Floor(4).State(), FloorState::WaitCutDown);
  // Loading leaves the floor waiting even when its time is up; a tick has to run before TryUnlock
  // can finish the job.
  Tick(1);
  EXPECT_EQ(Floor(4).State(), FloorState::CompleteCutDown);
  EXPECT_TRUE(Floor(4).TryUnlock());
  EXPECT_EQ(Wallet().Gold(), 0);
}

TEST_F(FloorTest, ASkipEndsACountdownOfAFractionalLength) {
  Prefs::SetInt("CEOLv_2", 1);
  Start();
  Wallet().SetGold(2e6);
  Floor(4).TryUnlock();
  Wallet().SetDiamond(14);
  EXPECT_FALSE(Floor(4).TrySkipUnlockTime(UnLockType::Diamond));
  Wallet().SetDiamond(15);
  EXPECT_TRUE(Floor(4).TrySkipUnlockTime(UnLockType::Diamond));
  EXPECT_EQ(Floor(4).State(), FloorState::CompleteCutDown);
  EXPECT_EQ(Wallet().Diamond(), 0);
}

TEST_F(FloorTest, ACountdownThatACEOShortensToNothingEnds) {
  Start();
  Wallet().SetGold(2e6);
  Floor(4).TryUnlock();
  for (int i = 0; i < 2; ++i) CEOMgr::Instance().GetInfo(3)->Upgrade(true);
  // The skip still quotes 5 diamonds with no time left, until the next tick closes the countdown.
  EXPECT_EQ(Floor(4).GetSkipUnlockTimeCost(), 5);
  Tick(1);
  EXPECT_EQ(Floor(4).State(), FloorState::CompleteCutDown);
}

TEST_F(FloorTest, ASkippedFirstFloorIsPaidOnceAndCannotBeSkippedAgain) {
  Start();
  Wallet().SetGold(100e12);
  Wallet().SetDiamond(100);
  Floor(11).TryUnlock();
  // Floor 11 is the first of factory 2, and there a skip opens the floor itself instead of
  // stopping at CompleteCutDown. One payment leaves 100e12 - 62e12 = 38e12.
  EXPECT_TRUE(Floor(11).TrySkipUnlockTime(UnLockType::AD));
  EXPECT_FALSE(Floor(11).TrySkipUnlockTime(UnLockType::Diamond));
  EXPECT_EQ(Floor(11).Level(), 1);
  EXPECT_EQ(Wallet().Gold(), 38e12);
  EXPECT_EQ(Wallet().Diamond(), 100);
}

TEST_F(FloorTest, StationsPayByProductAndTheLastCountsItsOwnSteps) {
  for (const int id : {2, 6, 10}) SaveLevel(id, 1);
  Start();
  for (const auto& [id, share] : {std::pair{2, 1.5}, {6, 0.75}, {10, 3}}) {
    Factory(1).SetCoin(0);
    Floor(id).AddCoin();
    EXPECT_EQ(Factory(1).Coin(), Floor(id).Gain() * share) << id;
  }
  // Progress runs from the start of a step to the start of the next. Step 4 spans levels 15 to 25,
  // so level 24 shows (24 - 15) / 10 = 0.9. The cases must rise, since the loop can only add
  // levels.
  for (const auto& [level, step, progress] :
       {std::tuple{4, 1, 0.8f}, {15, 4, 0.f}, {24, 4, 0.9f}, {25, 5, 1.f}}) {
    while (Floor(10).Level() < level) Floor(10).UpgradeSuccess();
    EXPECT_EQ(Floor(10).GetShowStep(), step) << level;
    EXPECT_FLOAT_EQ(Floor(10).GetStepProgress(), progress) << level;
  }
}

TEST_F(FloorTest, RoadTrucksCostGoldOrAnAdAndOutliveAReset) {
  Start();
  auto& station = Floor<BuildInfo_2>(4);
  EXPECT_FALSE(station.TryUpgradeTruckLevel(false));
  Wallet().SetGold(2e8);
  EXPECT_TRUE(station.TryUpgradeTruckLevel(false));
  EXPECT_TRUE(station.TryUpgradeBuild5TruckLevel(true));
  EXPECT_EQ(Wallet().Gold(), 0);
  // The next truck is priced from the unlock cost of floor 10, not from that of the station that
  // owns it.
  EXPECT_EQ(station.GetTruckUpgradeCost(true), 30 * Floor(10).GetUnlockCost());
  Factories().Reset();
  StartAgain();
  EXPECT_EQ(Floor<BuildInfo_2>(4).MaxTruckCount(), 2);
}

TEST_F(FloorTest, ATruckStoresLogsAndCombinesItsEarnTips) {
  SaveLevel(1, 1);
  Start();
  auto& truck = Floor<TruckInfo>(1);
  Tick(3);
  EXPECT_EQ(truck.woodStorageCount, 6);
  Send::SendMsg(SendType::OpenBoost);
  Tick(3);
  EXPECT_EQ(truck.woodStorageCount, 18);

  std::vector<double> tips;
  Listen(SendType::FloorEarnCoin, [&](const Payload& p) { tips.push_back(p.Get<double>(1)); });
  // The two deliveries fall close together, so their six logs are announced as one tip of 30
  // instead of two.
  truck.AddCoin(2);
  Tick(0.25f);
  truck.AddCoin(4);
  Tick(1);
  EXPECT_THAT(tips, ElementsAre(30));
  EXPECT_EQ(Factory(1).Coin(), 30);
}

TEST_F(FloorTest, TrucksSpreadEvenlyOverTheirRing) {
  Start();
  auto& third = Floor<TruckInfo>(5);
  const std::tuple<int, float, float> cases[] = {
      {1, 9.5f, 0}, {3, 13, 0}, {5, 16.5f, 240}, {7, 20, 180}, {9, 23.4f, 144}};
  // The third truck sits two places round the ring, at 2 * 360 / n degrees for n unlocked trucks:
  // 240 for three, 180 for four, 144 for five. Until it is unlocked its angle stays 0.
  for (const auto& [id, radius, angle] : cases) {
    Floor(id).UpgradeSuccess();
    third.RefreshOffsetPos();
    third.RefreshRotateAngleOffset();
    EXPECT_EQ(std::pair(third.targetOffset, third.baseRotateAngleOffset), std::pair(radius, angle));
  }
  // 144 - 156 = -12, which wraps round to 348.
  third.UpdateRotate(-156);
  EXPECT_EQ(third.curAngle, 348);
}

TEST_F(FactoryTest, MoneyRoundsToEvenAndCollectedCoinIsNeverPaidTwice) {
  Start();
  // Rounding happens at each addition: 2.5 goes to the even 2, then 2.4 goes to 2. Rounding only
  // the sum of 2.9 would give 3.
  Factory(1).AddCoin(2.5);
  Factory(1).AddCoin(0.4);
  EXPECT_EQ(Factory(1).Coin(), 2);
  Send::SendMsg(SendType::SaveGame);
  StartAgain();
  Factory(1).CollectCoin();
  // No SaveGame is sent after the collection. If the old coin were still in the save, the restart
  // would bring it back to be collected again.
  StartAgain();
  EXPECT_EQ(Wallet().Gold(), 2);
  EXPECT_EQ(Factory(1).Coin(), 0);

  // A double needs up to 17 significant digits to survive being written as text and read back. The
  // diamonds test the other end: -0.4 must not be saved as "-0".
  Wallet().SetGold(1.2345678901234567e100);
  Wallet().SetDiamond(-0.4);
  StartAgain();
  EXPECT_EQ(Wallet().Gold(), 1.2345678901234567e100);
  EXPECT_EQ(Prefs::GetString("Diamond"), "0");
}

TEST_F(FactoryTest, TheSpeedBoostEndsAlsoInAFactoryThatThePlayerLeft) {
  SaveLevel(1, 1);
  SaveLevel(2, 1);
  Prefs::SetInt("3_0_UpgradeLv", 1);
  Start();
  Send::SendMsg(SendType::OpenBoost);
  // The boost doubles the station's 100 and leaves the truck's 10 as it is.
  EXPECT_EQ(Factories().FactorysPerSecondIncome(), 10 + 200);
  Factories().SetCurFactoryID(2);
  Tick(239);
  EXPECT_EQ(Factories().GetBoostTime(), 1);
  Tick(1);
  EXPECT_EQ(Factories().GetBoostSpeedMul(), 1);
  EXPECT_EQ(Factories().FactorysPerSecondIncome(), 10 + 100);
}

TEST_F(FactoryTest, AutoCollectTakesTheCoinEverySecondForTenMinutes) {
  Start();
  Factory(1).AddCoin(5);
  Send::SendMsg(SendType::OpenAutoCollect);
  // This coin arrives after the collection that the message itself triggers, so it waits for the
  // full second while the first 5 are already gold.
  Factory(1).AddCoin(7);
  Tick(0.75f);
  EXPECT_EQ(Wallet().Gold(), 5);
  Tick(0.25f);
  EXPECT_EQ(Wallet().Gold(), 12);
  Tick(598);
  EXPECT_TRUE(Factories().AutoCollect());
  Tick(1);
  EXPECT_FALSE(Factories().AutoCollect());
}

TEST_F(FactoryTest, TheWayOnOpensWithTheLastFloor) {
  Start();
  EXPECT_EQ(Factories().GetNextFactoryID(true), 0);
  EXPECT_TRUE(Factories().IsLastTruckCanUnlock());
  Floor(1).TryUnlock();
  EXPECT_EQ(Factories().GetLastTruckData()->floorInfo, &Floor(3));
  EXPECT_EQ(Factory(1).GetLastFloor(false), &Floor(2));
  EXPECT_EQ(Factories().GetNextFactoryID(true), 2);
  EXPECT_FALSE(Factories().CanShowNextFactoryButton());
  Factory(1).UnlockAll();
  EXPECT_TRUE(Factories().CanShowNextFactoryButton());
  EXPECT_FALSE(Factories().IsShowPreWorld());

  Factories().SetCurFactoryID(2);
  Factory(2).UnlockAll();
  EXPECT_TRUE(Factories().ShowNextWorld());
  EXPECT_TRUE(Factories().IsShowPreWorld());
  EXPECT_FALSE(Factories().CanShowNextFactoryButton());
}

TEST_F(FactoryTest, ASavedFactoryThatTheTableLacksGivesWayToTheFirst) {
  Prefs::SetInt("CURRENT_FACTORY_ID_KEY", 7);
  Start();
  EXPECT_THAT(TakeErrors(), ElementsAre("FactoryInfo is null: 7"));
  EXPECT_EQ(Factories().GetCurrentFactory(), &Factory(1));
}

TEST_F(FactoryTest, HouseLinesClimbTheCostCurveAndSayWhyTheyRefuse) {
  EXPECT_EQ(BusinessMgr::GetTotalBaseCost(1.5f), 180);
  EXPECT_EQ(BusinessMgr::GetTotalBaseCost(26), 2400);
  Start();
  const auto line = [](int factory, HouseDataType type) {
    return Factory(factory).factoryHouseInfo.GetHouseData(type);
  };
  EXPECT_EQ(line(1, HouseDataType::WorkerSpeed)->GetCacheCost(), 2 * 870);
  EXPECT_DOUBLE_EQ(line(2, HouseDataType::WorkerCount)->GetCacheCost(), 870e10);

  HouseDataBase& workers = *line(1, HouseDataType::WorkerCount);
  EXPECT_TRUE(workers.TryUpgrade());
  // The cost climbs geometrically from 870 to 1.38e13, with the share of upgrades done raised to
  // 1.5 as the exponent. One of two done gives 0.5^1.5, or about 3.5 million. The first upgrade
  // was free, which is why it passed with an empty wallet.
  EXPECT_NEAR(workers.GetCacheCost(), 870 * std::pow(1.38e13 / 870, std::pow(0.5, 1.5)), 1);
  EXPECT_FALSE(workers.TryUpgrade());
  Wallet().SetGold(1e20);
  EXPECT_TRUE(workers.TryUpgrade());
  EXPECT_FALSE(workers.TryUpgrade());
  EXPECT_THAT(Toasts(), ElementsAre("Not enough gold", "Max Level"));
  EXPECT_EQ(Prefs::GetInt("HouseData_1_1"), 2);

  EXPECT_EQ(line(1, HouseDataType::WorkerCapacity), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("WorkerCapacity")));
}

TEST_F(FactoryTest, BoostsAddUpExtendAndEndByTheClock) {
  Start();
  BoostMgr::Instance().AddBoost(1, true);
  BoostMgr::Instance().AddBoost(2, true);
  Factory(1).AddCoin(10);
  EXPECT_EQ(Factory(1).Coin(), 70);
  Tick(50);
  // Boosts add up, 2 + 5 = 7, and do not multiply. Adding one again extends its own end: 100
  // seconds become 200 from the start, not 150, so x2 drops out at 200 and x5 stays.
  BoostMgr::Instance().AddBoost(1, true);
  Tick(149);
  EXPECT_EQ(BoostMgr::Instance().GetBoostMulDes(), "x7");
  Tick(1);
  EXPECT_EQ(BoostMgr::Instance().TotalMul(), 5);
  now += 200;
  StartAgain();
  EXPECT_EQ(BoostMgr::Instance().GetBoostMulDes(), "");
}

TEST_F(FactoryTest, TheFlyingRewardComesAfterAMinuteOfIncome) {
  Start();
  const int& offers = Listen(SendType::ShowFlyReward);
  // These 100 seconds do not count, as nothing earns yet. Later the timer also stands still while
  // an offer is open, so 200 seconds bring one offer, not three.
  Tick(100);
  Floor(1).TryUnlock();
  Tick(59);
  EXPECT_EQ(offers, 0);
  Tick(200);
  EXPECT_EQ(offers, 1);
  Send::SendMsg(SendType::HideFlyReward);
  Tick(60);
  EXPECT_EQ(offers, 2);
}

TEST_F(FactoryTest, TimeAwayPaysATenthUpToTheCap) {
  SaveLevel(1, 1);
  Start();
  OfflineMgr& offline = OfflineMgr::Instance();
  const auto earnedIn = [&](int seconds) {
    Factory(1).SetCoin(0);
    // Moving now without a tick keeps normal production out of the result, and the pay lands in
    // the factory's coin, not in the wallet.
    offline.OnPause(true);
    Send::SendMsg(SendType::SaveGame);
    now += seconds;
    offline.OnPause(false);
    return Factory(1).Coin();
  };
  EXPECT_EQ(earnedIn(240), 240);
  // A clock that was set back pays nothing. At 10 a second a tenth is 1, so 240 seconds pay 240,
  // while 600 are cut to the cap of 300.
  EXPECT_EQ(earnedIn(-5000), 0);
  EXPECT_EQ(earnedIn(600), 300);
  EXPECT_EQ(Logged("Window: OfflineWindow 300"), 1);
  EXPECT_EQ(Logged("Window: OfflineWindow 240"), 0);

  CEOMgr::Instance().GetInfo(4)->Upgrade(true);
  BoostMgr::Instance().AddBoost(1, true);
  BoostMgr::Instance().AddBoost(2, true);
  EXPECT_EQ(offline.CountBoostReward(1, 50), 350);
  // The reward is split where a boost ends: 100 seconds at x7 and 200 at x5 make 700 + 1000 =
  // 1700.
  EXPECT_EQ(offline.CountBoostReward(1, 300), 1700);
  EXPECT_EQ(earnedIn(1000), 2800);
}

}  // namespace

}  // namespace millrace
