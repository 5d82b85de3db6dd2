/*
 * Plays long stretches of the game and measures how long progress takes, in two ways. PacingSoak
 * runs the real game by script, with the bot or the keen player at the controls; PacingModel
 * drives the economy's managers alone and pays out floor income itself, which lets it go through
 * the whole world. In both, PlaySecond moves the game on by a second and ends with the chronicle's
 * Look, so the limits are checked against the chronicle's seconds. DiamondModel repeats the
 * model's game with different spending habits.
 */
#include <fmt/format.h>

#include "balance/chronicle.h"
#include "balance/keen_player.h"
#include "economy/achievements/achievement_mgr.h"
#include "economy/ceos/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory/build_info.h"
#include "economy/factory/factory_mgr.h"
#include "economy/init_economy.h"
#include "economy/missions/mission_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "engine/core/frame_time.h"
#include "foundation/messages/send.h"
#include "foundation/tables/ref_data_mgr.h"
#include "foundation/time_mgr.h"
#include "foundation/tool_mgr.h"
#include "support/game_test.h"
#include "ui/floors/new_floor_window.h"

// How fast the shipped tables let a player get on. The surveys assert nothing and take
// minutes: they are the runs of scripts/balance.

namespace millrace {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

FactoryInfo& Factory() { return *FactoryMgr::Instance().GetCurrentFactory(); }

// A new save in the real world, with its trees, workers and belts.
class PacingSoak : public GameTest {
 protected:
  void StartBot() {
    options.devScene = "autoplay";
    Start("");
  }
  void Start(const std::string& prefs) {
    Play(prefs + "\nset int NQ_RECYCLE_MODULE_CAMERA_WORLD_100 1\nstart");
    // Created after the start, so that it counts from the first second played and hears none of
    // the messages sent while the game loads.
    chronicle.emplace();
  }

  void PlaySecond() {
    Play("wait 1");
    chronicle->Look();
  }

  std::optional<Chronicle> chronicle;
};

TEST_F(PacingSoak, TheBotsFirstHalfHour) {
  StartBot();
  while (Factory().GetUnlockFloorCount() < 4 && chronicle->Seconds() < 30 * kMinute) PlaySecond();
  ASSERT_EQ(Factory().GetUnlockFloorCount(), 4);
  EXPECT_LE(chronicle->Reached(1, 2) - chronicle->Reached(1), 45);
  EXPECT_LE(chronicle->Reached(2), 6 * kMinute);
  EXPECT_LE(chronicle->LongestWait(), 90);
}

using PacingSurvey = PacingSoak;

TEST_F(PacingSurvey, Bot) {
  StartBot();
  chronicle->isPrinting = true;
  while (!Factory().Floors().back()->IsMax()) PlaySecond();
  // Wherever the last floor's running stretch stands, 600 seconds hold one whole stretch of 300 at
  // its top level.
  for (int second = 0; second < 10 * kMinute; ++second) PlaySecond();
}

TEST_F(PacingSurvey, Keen) {
  Start("set int NQ_TUTORIAL_ID 107");
  chronicle->isPrinting = true;
  // PlayKeenly makes the next factory current when it unlocks that factory's first floor, which
  // ends the survey.
  while (Factory().FactoryID() == 1) {
    const auto window = NewFloorWindow::Instance();
    if (window && window->HasOpen()) window->AutoOKClick();
    PlayKeenly();
    PlaySecond();
  }
}

// The economy without a world, in steps of a second: every floor earns just what it shows.
class PacingModel : public EngineTest {
 protected:
  PacingModel() {
    RefDataMgr::Instance().LoadAll();
    TimeMgr::Instance().Init();
    InitEconomy();
    chronicle.emplace();
  }

  // Purchases come first, so Produce and the chronicle's Look both work with the levels just
  // bought. The income paid here can be spent from the next second on.
  void PlaySecond() {
    PlayKeenly(habits);
    for (int quarter = 0; quarter < 4; ++quarter) {
      // A quarter has an exact binary value, so four of them add up to one second without drift.
      now += 0.25;
      FrameTime::Advance(0.25f);
      FactoryMgr::Instance().Update();
      TimeMgr::Instance().Update(FactoryMgr::Instance().FactorysPerSecondIncome());
    }
    for (const auto& floor : Factory().Floors()) {
      if (floor->Level() > 0) Produce(*floor);
    }
    chronicle->Look();
  }

  bool PlayToTheEnd(int hours = 40) {
    while (!FactoryMgr::Instance().IsCurrentWorldCompleted()) {
      if (chronicle->Seconds() > hours * kHour) return false;
      PlaySecond();
    }
    return true;
  }

  std::optional<Chronicle> chronicle;
  Habits habits;

 private:
  void Produce(const FloorInfo& floor) {
    const double income = floor.GetPerSecondIncome();
    Factory().AddCoin(income);
    // Achievements count each log twice.
    const auto* truck = dynamic_cast<const TruckInfo*>(&floor);
    double& pending = productsByFloor_[floor.GetFloorID()];
    // Income divided by the gain of one piece gives pieces a second, the same quotient that the
    // chronicle adds up as promised. A floor that is neither truck nor station makes the reference
    // cast throw.
    pending += truck ? 2 * truck->GetProductSpeed()
                     : income / dynamic_cast<const BuildInfo&>(floor).GetSingleGain();
    // The message carries whole pieces, so the fraction is kept for later: at 0.75 a second the
    // counts sent are 0, 1, 1, 1 and nothing is left over.
    const int whole = static_cast<int>(pending);
    pending -= whole;
    Send::SendMsg(SendType::AddAchievement, AchievementType::Product, floor.GetProductID(), whole,
                  Factory().FactoryID());
  }

  std::map<int, double> productsByFloor_;
};

TEST_F(PacingModel, AKeenPlayerFinishesTheWorldAndCanHaveEverything) {
  ASSERT_TRUE(PlayToTheEnd());
  EXPECT_LE(chronicle->LongestWait(), 5 * kMinute);
  for (int first = 1; first < 100; first += FloorInfo::MAX_FLOOR_COUNT) {
    const int seconds = chronicle->Reached(first + 9) - chronicle->Reached(first);
    EXPECT_THAT(seconds, testing::AllOf(testing::Gt(45 * kMinute), testing::Lt(3 * kHour)))
        << first;
  }

  for (int second = 0; second < 2 * kHour; ++second) PlaySecond();
  for (const RefMission& row : RefMission::Rows()) {
    const MissionData* mission = MissionMgr::Instance().GetMissionData(row.MissionId);
    EXPECT_EQ(mission->MissionState(), MissionState::Complete) << "mission " << row.MissionId;
  }
  for (const AchievementData* data : AchievementMgr::Instance().GetDataList()) {
    EXPECT_EQ(data->State(), AchievementState::Complete) << data->refAchievement.Index;
  }
  for (const UpgradeType type : EnumMembers<UpgradeType>()) {
    for (const UpgradeInfo* line : UpgradeMgr::Instance().GetTypeList(type)) {
      EXPECT_TRUE(line->IsMax()) << line->refUpgrade.Name;
    }
  }
  for (const CEOInfo& ceo : CEOMgr::Instance().InfoList()) {
    EXPECT_TRUE(ceo.IsMax()) << ceo.refCEO.Name;
  }
  for (const HouseDataBase* line : Factory().factoryHouseInfo.GetHouseDataList()) {
    EXPECT_TRUE(line->IsMax()) << line->refHouseData.Desc;
  }
  // Gold has to stay within what the short form can show: up to three digits, two decimals and two
  // letters, as in 12.34ab.
  EXPECT_THAT(ToolMgr::ACNum(CurrencyMgr::Instance().Gold()),
              testing::MatchesRegex("[0-9]{1,3}\\.[0-9]{2}[a-z]{2}"));
}

using ModelSurvey = PacingModel;

TEST_F(ModelSurvey, Keen) {
  chronicle->isPrinting = true;
  PlayToTheEnd();
}

// What diamonds are worth: the same player spending them in different ways, or not at all. A
// player who spends none needs some 55 hours.
struct Spending {
  const char* name;
  Habits habits;
};

// PrintToStringParamName takes the test's name from here, so names must be unique and made of
// letters, digits or underscores.
void PrintTo(const Spending& spending, std::ostream* out) { *out << spending.name; }

class DiamondModel : public PacingModel, public testing::WithParamInterface<Spending> {};

TEST_P(DiamondModel, EachWayOfSpendingThemShortensTheWorld) {
  habits = GetParam().habits;
  const bool spends = habits.hiresCEOs || habits.researchesEpic || habits.warpsTime;
  const bool finished = PlayToTheEnd(45);
  fmt::print("{}: {:.1f} hours{}, {:.0f} diamonds left\n", GetParam().name,
             chronicle->Seconds() / double(kHour), finished ? "" : " and not finished",
             CurrencyMgr::Instance().Diamond());
  // Holds in both directions: a game with spending has to end within 45 hours, and one without
  // must still be unfinished then.
  EXPECT_EQ(finished, spends);
}

// Habits left out keep their defaults, so the first row hires CEOs and does epic research but buys
// no time warp.
constexpr Spending kSpendings[] = {
    {"Everything", {}},
    {"EpicResearchLast", {.researchesEpicLast = true}},
    {"CEOs", {.researchesEpic = false}},
    {"EpicResearch", {.hiresCEOs = false}},
    {"TimeWarps", {.hiresCEOs = false, .researchesEpic = false, .warpsTime = true}},
    {"Nothing", {.hiresCEOs = false, .researchesEpic = false}},
};

INSTANTIATE_TEST_SUITE_P(, DiamondModel, testing::ValuesIn(kSpendings),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace millrace
