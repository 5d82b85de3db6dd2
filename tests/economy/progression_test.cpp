/*
 * Checks what carries a player forward: CEOs, research, achievements, missions, tips, the wheel,
 * the shop, ads and world resets. The fixture swaps in small tables before Start, so rewards and
 * targets can be worked out by hand from an income of 10 a second for floor 1 and 100 for floor 2.
 * Most of the managers meet through messages and the shared wallet, so a test often acts on one
 * and reads the effect on another. Several tests plant broken or outdated saved values before
 * starting, to show what a load accepts and what it replaces.
 */
#include "economy/achievements/achievement_mgr.h"
#include "economy/ads/my_ad_manager.h"
#include "economy/ads/no_ads_mgr.h"
#include "economy/ceos/ceo_mgr.h"
#include "economy/dormant/grade_mgr.h"
#include "economy/dormant/level_mgr.h"
#include "economy/dormant/sign_mgr.h"
#include "economy/dormant/task_mgr.h"
#include "economy/economy_fixture.h"
#include "economy/missions/mission_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/reset_world_mgr.h"
#include "economy/shop/shop_mgr.h"
#include "economy/spin_mgr.h"
#include "world/camera/camera_view_mgr.h"

namespace millrace {

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

// Small tables, and helpers that read the mission slots, report production and collect tips.
class ProgressionTest : public EconomyTest {
 protected:
  ProgressionTest() {
    // The first two missions share a type so that one has to wait for the other, and the third
    // waits behind them.
    Table("mission",
          R"(MissionId|MissionType|MissionMethod|FactorId|Condition|Desc|RewardType|RewardValue
                        1|ReachFloor|Single|1|1|-|Diamond|10
                        2|ReachFloor|Single|1|2|-|Diamond|20
                        3|UnlockFactory|Global|0|2|-|Diamond|30)");
    // Item 3 points to a boost that does not exist, and item 4 is earned through task 7 instead of
    // being bought.
    Table("shop", R"(ItemId|UnLockType|ItemType|Param|Value|Desc
                     1|Diamond|TimeWarp|30|3600|1h
                     2|Diamond|Boost|5|1|short
                     3|Diamond|Boost|5|99|missing
                     4|Task|Boost|7|2|earned)");
    // The weights are 1, 0 and 3, so slot 2 can never be drawn and slot 3 comes up three times out
    // of four.
    Table("spin", "Index|RewardType|Value|Probability\n 1|Coin|300|1\n 2|Item|9|0\n 3|Diamond|5|3");
    Table("tipgift", "Index|TipGiftType|Desc\n 1|Cash|-\n 2|GoldProduct|-");
    Table("tipguide", R"(Index|TipGuideType|IconStr|Desc|TipGuildShowType|Time
                         1|Shop|shop|-|Random|10
                         2|Spin|spin|-|Random|10
                         3|Farm|farm|-|Random|10
                         4|Research|research|-|Random|10)");
  }

  // The pointer is used unchecked, so the index must be that of an existing slot: 0, 1 or 2.
  static MissionInfo& Slot(int index) { return *MissionMgr::Instance().GetMissionInfo(index); }
  static std::vector<MissionType> SlotTypes() {
    return {Slot(0).MissionType(), Slot(1).MissionType(), Slot(2).MissionType()};
  }
  static void Produce(int product, int count, int factory = 1) {
    Send::SendMsg(SendType::AddAchievement, AchievementType::Product, product, count, factory);
  }
  // Gift timers stand still until the panel is available, so a test counts its seconds from this
  // call. The collected pointers are not owned here, and a recycled tip can come back as the same
  // pointer.
  void CatchTips(TipType type) {
    TipMgr::Instance().isTipPanelAvailable = true;
    Listen(SendType::ShowTip, [this, type](const Payload& payload) {
      if (auto* tip = payload.Get<TipInfo*>(0); tip->tipType == type) tips.push_back(tip);
    });
  }

  std::vector<TipInfo*> tips;
};

TEST_F(ProgressionTest, TheFirstCEOIsFreeAndEachHireCostsTwentyMore) {
  SaveLevel(1, 1);
  Start();
  CEOMgr& ceos = CEOMgr::Instance();
  // The first hire is free; the second finds no diamonds in the wallet and changes nothing, so the
  // count stays at 1.
  ceos.RandomHire();
  ceos.RandomHire();
  EXPECT_EQ(ceos.HireCount(), 1);
  EXPECT_EQ(Floor(1).Gain(), 40);
  EXPECT_EQ(Factories().FactorysPerSecondIncome(), 10) << "it waits for a change of level";

  // Four more hires cost 20, 40, 60 and 80. The remaining five attempts find no locked CEO and are
  // not charged. Two upgrades then take 10 and 12, and the third takes nothing, which leaves 13.
  Wallet().SetDiamond(20 + 40 + 60 + 80 + 10 + 12 + 13);
  for (int i = 0; i < 9; ++i) ceos.RandomHire();
  EXPECT_FALSE(ceos.HasCEOLock());
  EXPECT_EQ(Floor(1).GetUpgradeCost(), 90);
  for (int i = 0; i < 3; ++i) ceos.GetInfo(1)->Upgrade(false);
  EXPECT_EQ(Wallet().Diamond(), 13);
  StartAgain();
  EXPECT_EQ(CEOMgr::Instance().GetTypeAddition(CEOSkillType::Profits), 3);
}

TEST_F(ProgressionTest, ACEOsBadSkillsAreLeftOut) {
  CEOs({"x,9,1"});
  Start();
  // A skill that is not a number and one that is not in the table are each reported and dropped,
  // while skill 1 after them is still read.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"x\""), "error RefCEOSkill key:9"));
  EXPECT_EQ(CEOMgr::Instance().GetInfo(1)->SkillList().size(), 1u);
}

TEST_F(ProgressionTest, CommonResearchStaysInItsFactoryAndEpicCountsEverywhere) {
  SaveLevel(1, 1);
  Start();
  UpgradeMgr& research = UpgradeMgr::Instance();
  UpgradeInfo& blades = *research.GetTypeList(UpgradeType::Common).at(0);
  const std::vector<UpgradeInfo*> epic = research.GetTypeList(UpgradeType::Epic);
  EXPECT_NEAR(blades.GetCost(), 186, 1e-3);
  // This counts lines that gold cannot pay for, so the count falls to 0 once the wallet holds the
  // 186.
  EXPECT_EQ(blades.CanFreeUpgradeCount(), 1);
  Wallet().SetGold(200);
  EXPECT_EQ(blades.CanFreeUpgradeCount(), 0);
  blades.Upgrade(false);
  EXPECT_EQ(Wallet().Gold(), 14);
  EXPECT_EQ(Floor(1).Gain(), 30);

  Wallet().SetDiamond(10);
  EXPECT_EQ(research.GetCanUpgradeCount(), 4);
  epic[0]->Upgrade(false);
  EXPECT_EQ(epic[0]->GetCost(), 15);
  // The epic line takes 20% off research, so the second level costs 1720 * 0.8 = 1376.
  EXPECT_NEAR(blades.GetCost(), 1720 * 0.8, 1e-2);
  EXPECT_EQ(epic[0]->GetProfitStr(), "-20%");
  EXPECT_EQ(epic[1]->GetProfitStr(2), "+2 min");
  EXPECT_EQ(epic[2]->GetProfitStr(3), "+15%");

  StartAgain();
  EXPECT_EQ(Factories().FactorysPerSecondIncome(), 15);
  // Common research follows the current factory. Factory 2 has none, so floor 1 shows its plain 20
  // again, and the list starts over at 186 * 0.8 * 1e10; the epic discount stays.
  Factories().SetCurFactoryID(2);
  EXPECT_EQ(Floor(1).Gain(), 20);
  EXPECT_NEAR(UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)[0]->GetCost(), 148.8e10, 1e6);
}

TEST_F(ProgressionTest, ClaimedAchievementsMultiplyTheirOwnFactory) {
  SaveLevel(1, 1);
  SaveLevel(11, 1);
  Start();
  const int& reached = Listen(SendType::AchievementCanComplete);
  const std::vector<AchievementData*> list = AchievementMgr::Instance().GetDataList();
  Produce(4, 150);
  Produce(2, 98);
  // Claiming at 98 must do nothing, as the target is not reached yet.
  list[0]->Complete();
  EXPECT_EQ(list[0]->State(), AchievementState::Doing);
  Produce(2, 5);
  Produce(2, 5);
  Produce(2, 109, 2);
  // Counting stops once the target is reached: 98 + 5 = 103, and the second 5 is ignored. The 109
  // made in factory 2 go to that factory's own count.
  EXPECT_EQ(list[0]->CurValue(), 103);
  EXPECT_EQ(reached, 2);
  for (AchievementData* data : list) data->Complete();
  EXPECT_EQ(Floor(1).Gain(), 70);
  EXPECT_EQ(Floor(11).Gain(), 2e11);

  Send::SendMsg(SendType::SaveGame);
  StartAgain();
  EXPECT_EQ(Floor(1).Gain(), 70);
  Factories().SetCurFactoryID(2);
  EXPECT_EQ(AchievementMgr::Instance().GetCanCompleteCount(), 0);
  // One more makes 110 in factory 2, so the 109 from before the restart were saved although that
  // factory was not the current one.
  Produce(2, 1, 2);
  EXPECT_EQ(AchievementMgr::Instance().GetCanCompleteCount(), 1);
}

TEST_F(ProgressionTest, ADamagedSaveLeavesNothingStuckAndNoDebt) {
  Prefs::SetInt("MissionType_0", 55);
  Prefs::SetString("MissionTarget_0", "10");
  Prefs::SetInt("AchievementState_1_1", -7);
  Prefs::SetString("Factory_FACTORY_COIN_KEY1", "-500");
  Start();
  // A saved type that no mission has is replaced by the first mission of the table, and its saved
  // target is not taken over.
  EXPECT_EQ(Slot(0).MissionType(), MissionType::ReachFloor);
  Produce(2, 100);
  EXPECT_EQ(AchievementMgr::Instance().GetCanCompleteCount(), 1);
  // A negative saved coin must not be taken out of the wallet when it is collected.
  Factories().TotalCollect();
  EXPECT_EQ(Wallet().Gold(), 0);
}

TEST_F(ProgressionTest, AClearedManagerHearsNoMoreAndTheOthersDo) {
  Start();
  // Clear must remove this manager's own listeners and no others: production goes unheard, while
  // SaveGame still makes the factory store its coin.
  AchievementMgr::Instance().Clear();
  Produce(2, 100);
  EXPECT_EQ(AchievementMgr::Instance().GetCanCompleteCount(), 0);
  Factory(1).AddCoin(5);
  Send::SendMsg(SendType::SaveGame);
  EXPECT_EQ(Prefs::GetString("Factory_FACTORY_COIN_KEY1"), "5");
}

TEST_F(ProgressionTest, MissionsGoInOrderOneOfEachType) {
  using enum MissionType;
  Start();
  // The third slot stays empty because mission 2 has the type of slot 0 and mission 3 may not
  // overtake it.
  EXPECT_THAT(SlotTypes(), ElementsAre(ReachFloor, PlayTime, Null));
  Slot(0).CompleteMission();
  EXPECT_EQ(Wallet().Diamond(), 0);

  Floor(1).UpgradeSuccess();
  Floor(2).UpgradeSuccess();
  // This frees the type, so mission 2 moves into slot 0 and mission 3 can take the empty slot.
  Slot(0).CompleteMission();
  EXPECT_THAT(SlotTypes(), ElementsAre(ReachFloor, PlayTime, UnlockFactory));
  EXPECT_EQ(MissionMgr::Instance().CompleteCount(), 1) << "floor 2 was reached beforehand";
  EXPECT_EQ(Slot(2).CurValue(), 1);
  Slot(0).CompleteMission();
  EXPECT_EQ(Wallet().Diamond(), 30);

  ASSERT_THAT(Slot(0).MissionType(), AnyOf(Earn, Spend));
  // With the table used up, targets come from income: 10 + 100 a second for 600 seconds, times one
  // less than the reward. A reward of 2 diamonds thus asks for 66,000.
  EXPECT_EQ(Slot(0).TargetValue(), 110 * 600 * (Slot(0).Reward() - 1));
  Wallet().AddCoin(70);
  Wallet().MinusCoin(30);
  const std::vector<MissionType> before = SlotTypes();
  StartAgain();
  EXPECT_EQ(SlotTypes(), before);
  EXPECT_EQ(Slot(0).CurValue(), before[0] == Earn ? 70 : 30);
}

TEST_F(ProgressionTest, ASaveFromAWorldThatIsGoneStartsOver) {
  Prefs::SetInt("CUR_WORLD_ID_KEY", 105);
  Prefs::SetInt("CURRENT_FACTORY_ID_KEY", 2);
  Prefs::SetInt("CEOLv_1", 3);
  Prefs::SetInt("1_2_UpgradeLv", 1);
  Prefs::SetInt("AchievementState_1_1", 3);
  Prefs::SetInt("HouseData_1_1", 2);
  for (const char* key : {"Gold", "Diamond", "ReachFloor_1", "Factory_FACTORY_COIN_KEY1"}) {
    Prefs::SetString(key, "9");
  }
  SaveLevel(1, 25);
  Start();
  ResetWorldMgr::Instance().StartBattle();
  EXPECT_EQ(Logged("Window: GameClearWindow"), 1);
  EXPECT_EQ(Slot(2).MissionType(), MissionType::Null) << "no target from the old income";

  StartAgain();
  // The second StartBattle finds the old world already dealt with, so the reset is counted once
  // even across a restart.
  ResetWorldMgr::Instance().StartBattle();
  EXPECT_EQ(ResetWorldMgr::Instance().ResetWorldLevel(), 1);
  EXPECT_EQ(Factories().CurFactoryID(), 1);
  // None of the three can be negative here, so a sum of 0 means that each of them is 0.
  EXPECT_EQ(Wallet().Gold() + Factory(1).Coin() + Factories().FactorysPerSecondIncome(), 0);
  EXPECT_EQ(Floor(1).GetGain(1), 20);
  EXPECT_EQ(Prefs::GetInt("1_2_UpgradeLv"), 0);
  EXPECT_FALSE(Slot(0).CanComplete());
  // Diamonds and house upgrades outlive the reset; gold, coin, floors and research do not.
  EXPECT_EQ(Wallet().Diamond(), 9);
  EXPECT_EQ(Prefs::GetInt("HouseData_1_1"), 2);
}

TEST_F(ProgressionTest, TheLastWorldEndsWithItsLastFloor) {
  Start();
  Floor(10).UpgradeSuccess();
  EXPECT_FALSE(Factories().CheckAllComplete());
  Factories().SetCurWorldID(109);
  EXPECT_FALSE(Factories().CheckAllComplete());
  Floor(20).UpgradeSuccess();
  EXPECT_TRUE(Factories().CheckAllComplete());
  // The check looks at the last floor alone: floor 10 is locked again in this world, and all still
  // counts as complete.
  EXPECT_EQ(Floor(10).State(), FloorState::Lock);
}

TEST_F(ProgressionTest, GiftsComeOnTheirTimersWhileThereIsRoom) {
  SaveLevel(2, 1);
  Prefs::SetInt("5_0_UpgradeLv", 1);
  Start();
  Tick(500);
  CatchTips(TipType::Gift);
  Tick(129);
  EXPECT_EQ(tips.size(), 0u);
  Tick(1);
  ASSERT_EQ(tips.size(), 1u);
  // Both gifts stay out until they are recycled, so even 1000 seconds bring no third one.
  Tick(1000);
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_THAT(static_cast<TipGiftInfo*>(tips[0])->GetRewardCount(), AllOf(Ge(300), Le(871)));
  EXPECT_THAT(static_cast<TipGiftInfo*>(tips[1])->GetRewardCount(), AllOf(Ge(3000), Le(8700)));

  for (TipInfo* tip : tips) tip->Recycle();
  Tick(129);
  EXPECT_EQ(std::ranges::count(tips, tips[1]), 1);
  Tick(1.25f);
  EXPECT_EQ(std::ranges::count(tips, tips[1]), 2) << "research has taken 50 s off the chest";
}

TEST_F(ProgressionTest, OnATabletOnlyAGiftPushesAHintOut) {
  Start();
  TipMgr& mgr = TipMgr::Instance();
  mgr.isTipPanelAvailable = true;
  // One gift and one hint are now on show. That fills a tablet, where another gift may still come
  // but another hint may not.
  mgr.tipGift.ChangeShowCount(1);
  mgr.tipGuide.ChangeShowCount(1);
  EXPECT_TRUE(mgr.CanShowTip(TipType::Guide));
  CameraViewMgr::Instance().screenType = ScreenType::Pad;
  EXPECT_FALSE(mgr.CanShowTip(TipType::Guide));
  EXPECT_TRUE(mgr.CanShowTip(TipType::Gift));
}

TEST_F(ProgressionTest, HintsTakeTurnsUntilEachIsTappedTwice) {
  Prefs::SetInt("SHOW_TIP_GUIDE_KEY_4", 0);
  Start();
  CatchTips(TipType::Guide);
  std::vector<std::string_view> icons;
  for (int round = 0; round < 8; ++round) {
    Tick(120);
    // The exchange empties the member list first, so tips that arrive in the next round are not
    // mixed with those already tapped.
    for (TipInfo* hint : std::exchange(tips, {})) {
      icons.push_back(hint->GetIconStr(false, 1));
      hint->Click();
      hint->Recycle();
    }
  }
  // The hint at research is on offer again too, but the player cannot pay for any.
  EXPECT_THAT(icons, AnyOf(ElementsAre("shop", "spin", "shop", "spin"),
                           ElementsAre("spin", "shop", "spin", "shop")));
}

TEST_F(ProgressionTest, TheWheelDrawsByWeightAndPays) {
  SaveLevel(1, 1);
  Start();
  const SpinMgr& wheel = SpinMgr::Instance();
  std::map<int, int> wins;
  for (int i = 0; i < 2000; ++i) ++wins[wheel.GetSpinIndex()];
  // A quarter of 2000 draws is 500 with a standard deviation of about 19, so 80 allows for more
  // than four of them.
  EXPECT_NEAR(wins[1], 500, 80);
  EXPECT_EQ(wins[1] + wins[3], 2000);
  for (const SpinInfo& slot : wheel.InfoList()) slot.GetReward();
  // Coin slots pay seconds of income: 300 * 10 = 3000. The item slot pays neither gold nor
  // diamonds.
  EXPECT_EQ(Wallet().Gold(), 3000);
  EXPECT_EQ(Wallet().Diamond(), 5);
}

TEST_F(ProgressionTest, TheShopTakesDiamondsOnlyForWhatItGives) {
  SaveLevel(1, 1);
  Start();
  Wallet().SetDiamond(35);
  // The diamonds cover items 1 and 2 once each, 30 + 5. A charge for the failing item 3 would
  // leave too little for item 2, and the second try at item 2 is refused for lack of diamonds.
  for (const int item : {3, 1, 2, 2}) ShopMgr::Instance().TryUnLockItem(item);
  EXPECT_THAT(TakeErrors(), ElementsAre("error RefBoost key:99", "Condition is Fail:2"));
  EXPECT_THAT(Toasts(), ElementsAre("Get 36.00K Cash!", "Get short Boost!"));
  EXPECT_EQ(Wallet().Gold(), 36'000);
  EXPECT_EQ(Wallet().Diamond(), 0);
  EXPECT_EQ(BoostMgr::Instance().TotalMul(), 2);
}

TEST_F(ProgressionTest, TicketsStandInForAdsUpToTheDailyCap) {
  Start();
  Wallet().SetADTicket(2);
  NoAdsMgr::Instance().limitRewardADDic[AdType::Spin] = 1;
  int granted = 0;
  int failed = 0;
  const auto ask = [&](AdType type) {
    MyAdManager::Instance().ShowRewardAD(
        type, [&] { ++granted; }, [&] { ++failed; });
  };
  ask(AdType::Spin);
  ask(AdType::Spin);
  // The new day lifts the cap of one, so the second ticket is spent here and the request for a CEO
  // has none left. Two of the four requests are refused, but the failure callback runs for one of
  // them.
  Send::SendMsg(SendType::RefreshDaily);
  ask(AdType::Spin);
  ask(AdType::CEO);
  EXPECT_EQ(granted, 2);
  EXPECT_EQ(failed, 1);
  EXPECT_THAT(Toasts(), ElementsAre("Please wait AD count reset!", "Not AD Ready,Please Wait!"));
}

TEST_F(ProgressionTest, SigningInOnceADayCompletesATaskThatGrantsAShopItem) {
  Prefs::SetString("LastSignedTime", "some day");
  Start();
  for (const int day : {1, 2}) RefSign::Store(day, {{}, day, RewardType::Coin, 100 * day});
  RefTask::Store(7, {{}, 7, TaskType::SignInDay, 2});
  RefTask::Store(8, {{}, 8, TaskType::GameTimes, 3});
  SignMgr& calendar = SignMgr::Instance();
  TaskMgr& tasks = TaskMgr::Instance();
  calendar.Init();
  tasks.Init();

  // Day 2 is out of turn, day 1 pays its 100, and the rest is refused because today is already
  // signed. The unreadable saved date does not block the first signing.
  for (const int day : {2, 1, 1, 2}) calendar.TrySign(day);
  EXPECT_EQ(Wallet().Gold(), 100);
  EXPECT_EQ(ShopMgr::Instance().GetItemInfo(4)->GetProgress(), "<color=#FF0000>1</color>/2");
  now += 24 * 3600;
  EXPECT_TRUE(calendar.HasCanSign());
  // The second signing fulfils task 7, which hands out shop item 4 and with it the x5 boost.
  calendar.TrySign(2);
  EXPECT_EQ(BoostMgr::Instance().TotalMul(), 5);

  tasks.TaskValueChange(TaskType::GameTimes, 3);
  EXPECT_TRUE(tasks.TaskHasComplete(8));
}

TEST_F(ProgressionTest, GradesAndLevelsRiseOneAtATime) {
  Start();
  GradeMgr::Instance().SetCurExp(950);
  EXPECT_EQ(GradeMgr::Instance().CurGrade(), 2);
  // Grade 1 uses up 200 of the 950, and the rest is carried over.
  EXPECT_EQ(GradeMgr::Instance().CurExp(), 750);
  // Completing level 1 twice opens level 2 once, and level 5 is ignored because it is not open
  // yet.
  for (const int level : {1, 1, 5}) LevelMgr::Instance().CompleteLevel(level);
  EXPECT_EQ(LevelMgr::Instance().MaxUnlockedLevel(), 2);
}

TEST_F(ProgressionTest, GarbageInEverySavedValueNeverStopsAStart) {
  Start();
  BoostMgr::Instance().AddBoost(1, true);
  ResetWorldMgr::Instance().Reset();  // Writes nearly every key there is.
  Wallet().SetDiamond(0);
  Send::SendMsg(SendType::SaveGame);
  // This copy supplies the keys, as the loop overwrites the stored values and each restart may
  // write new ones.
  const PrefMap written = Prefs::All();

  const PrefValue garbage[] = {"NaN",   "Infinity", "",  "-9223372036854775808", "1e300", -7,
                               INT_MAX, INT_MIN,    0.5f};
  for (const PrefValue& value : garbage) {
    SCOPED_TRACE(testing::PrintToString(value));
    for (const auto& entry : written) Prefs::Set(entry.first, value);
    StartAgain();
    Floor(1).TryUnlock();
    Tick(2);
    Factories().TotalCollect();
    // One check covers both numbers, since an infinity or NaN in either makes the sum non-finite.
    EXPECT_TRUE(std::isfinite(Wallet().Gold() + Factories().FactorysPerSecondIncome()));
    EXPECT_THAT(Floor(4).Level(), AllOf(Ge(0), Le(25)));
    EXPECT_EQ(BoostMgr::Instance().TotalMul(), 1);
    // Errors are expected with such saves; taking them clears the log for the next value.
    TakeErrors();
  }
}

}  // namespace

}  // namespace millrace
