/*
 * Drives the ad manager and the behaviour score against a simulated mediation network, with time
 * moved on by the tests. A test usually scripts how a format loads or displays, starts the
 * services, requests an ad, lets time run and then counts callbacks and sent events. Completed,
 * clicked and abandoned ads feed the score, which in turn sets the wait between interstitials.
 * NextRun keeps what is stored while Reinstall starts afresh, so the choice between them decides
 * what a case inherits. The last test goes through the running game and its placeholder instead.
 */
#include "engine/ui/controls/button.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ads_handler.h"
#include "services/ads/score/ad_behavior_score_service.h"
#include "services/ads/score/ad_score_rules.h"
#include "services/services_test.h"
#include "support/game_test.h"

namespace millrace::Veltro {
namespace {

using enum AdFormat;
using enum LivingDaysAdActionType;

class AdsTest : public ServicesTest {
 protected:
  static AdManager& Ads() { return AdManager::Instance(); }
  static AdBehaviorScoreService& Score() { return AdBehaviorScoreService::Instance(); }
  static MediationStandIn::Unit& Unit(AdFormat format) { return Outside().mediation.Of(format); }

  void Request() {
    // Counting both callbacks shows a double payment as well as a request that was never answered.
    Ads().ShowRewardAD(
        "Spin", [this] { ++paid; }, [this] { ++failed; });
  }
  void Skip() { Scene::Top().Require<Button>("AdPlaceholder(Clone)/Card/btnSkip")->onClick(); }
  double SecondsUntilInterstitial() {
    const double began = now;
    // The limit lies above the longest cooldown tested here, 216 s, so a result near 400 means
    // that no interstitial became ready.
    RunUntil([] { return Ads().IsInterstitialCanShow(); }, 400);
    return now - began;
  }

  int paid = 0;
  int failed = 0;
};

TEST_F(AdsTest, AWatchedAdPaysOnceAndASkippedOneNothing) {
  Start();
  Request();
  RunFor(1);
  Skip();
  RunFor(5);
  // A skipped ad calls neither callback: it does not pay, and it is not a failure either.
  EXPECT_EQ(paid + failed, 0);
  EXPECT_FALSE(Ads().IsPlayingAD());

  Request();
  ASSERT_TRUE(RunUntil([] { return Ads().RewardAdCount() == 1; }, 10));
  // The count rises a moment before the reward is paid, so the payment is checked on both sides of
  // that delay.
  EXPECT_EQ(paid, 0);
  RunFor(0.15f);
  EXPECT_EQ(paid, 1);

  // A second reward callback for the same ad, arriving after it was paid.
  Outside().mediation.Callbacks(Rewarded).rewardReceived({});
  RunFor(1);
  EXPECT_EQ(paid, 1);
  // Both ads count as shown and earn revenue, while the completed count sent below has only
  // reached 1.
  EXPECT_EQ(Prefs::GetInt("PLAYER_AD_COUNT"), 2);
  EXPECT_EQ(Sent("mediation show Rewarded"), 2);
  EXPECT_EQ(Sent("product event ad_aa_Total_Event:ad_aa_Reward_Showed:ad_Spin_Reward_Showed"), 2);
  EXPECT_EQ(Sent("product event ad_play_duration:Rewarded:StandIn:3"), 1);
  EXPECT_EQ(Sent("app-analytics event ad_Reward_Count_1"), 1);
  EXPECT_EQ(Sent("business revenue revenue=0.02 network_name=StandIn ad_unit_id=local-rewarded "
                 "ad_format=Rewarded device_ad_mediation_platform=applovin_max_sdk"),
            2);
}

TEST_F(AdsTest, EitherFormatStandsInForTheOther) {
  const auto noRewarded = [] { Unit(Rewarded).load.outcome = Outcome::Fail; };
  const auto richInterstitial = [] { Unit(Interstitial).revenue = 0.03; };
  const auto breaks = [](AdFormat format) { Unit(format).display.outcome = Outcome::Fail; };
  // The higher revenue decides which format is shown first; on a tie, or when the rewarded revenue
  // is unknown, it is the rewarded one. If that display breaks the other is tried, which is why
  // some cases expect one show of each.
  const struct {
    const char* name;
    Action script;
    int rewardedShows;
    int interstitialShows;
    bool pays;
  } cases[] = {
      {"no rewarded ad", noRewarded, 0, 1, true},
      {"fallback off",
       [&] {
         noRewarded();
         Settings().enableAndroidInterstitialAsReward = false;
       },
       0, 0, false},
      {"the interstitial earns more", richInterstitial, 0, 1, true},
      {"both earn the same", [] { Unit(Interstitial).revenue = Unit(Rewarded).revenue; }, 1, 0,
       true},
      {"unknown revenue", [] { Unit(Rewarded).revenue = -1; }, 1, 0, true},
      {"the rewarded ad breaks", [&] { breaks(Rewarded); }, 1, 1, true},
      {"the richer one breaks",
       [&] {
         richInterstitial();
         breaks(Interstitial);
       },
       1, 1, true},
      {"both break",
       [&] {
         breaks(Rewarded);
         breaks(Interstitial);
       },
       1, 1, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    paid = failed = 0;
    // Scripted before Start, since the services begin to load ads there.
    each.script();
    Start();
    Request();
    RunFor(5);
    // The bool compares as 0 or 1, so each request must end in exactly one of the two callbacks.
    EXPECT_EQ(paid, each.pays);
    EXPECT_EQ(failed, !each.pays);
    EXPECT_EQ(Sent("mediation show Rewarded"), each.rewardedShows);
    EXPECT_EQ(Sent("mediation show Interstitial"), each.interstitialShows);
    Reinstall();
  }
}

TEST_F(AdsTest, AnInterstitialThatWasNeverDisplayedPaysNothing) {
  Unit(Rewarded).load.outcome = Outcome::Fail;
  Unit(Interstitial).display.outcome = Outcome::Silence;
  Start();
  Request();
  // Closing alone is no proof of an ad that was watched, yet it has to end the playing state.
  Outside().mediation.Callbacks(Interstitial).hidden({});
  RunFor(1);
  EXPECT_EQ(paid, 0);
  EXPECT_FALSE(Ads().IsPlayingAD());
}

TEST_F(AdsTest, AFailureCallbackMayAskAgain) {
  Unit(Rewarded).display.outcome = Outcome::Fail;
  Unit(Interstitial).display.outcome = Outcome::Fail;
  Start();
  Ads().ShowRewardAD("Spin", {}, [this] {
    // The fresh unit displays normally and is loaded already, so the request made inside the
    // failure callback can succeed at once. It only does if the manager has finished with the
    // failed request before it calls back.
    Unit(Rewarded) = {.loaded = true};
    Request();
  });
  RunFor(5);
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, FailedLoadsBackOffUntilOneSucceeds) {
  for (const AdFormat format : {Rewarded, Interstitial}) {
    // Takes the number of loads at the call and waits until it rises. The limit of 70 s leaves
    // room for the longest delay, 64 s.
    const auto secondsToNextLoad = [&] {
      const std::string load = "mediation load " + EnumName(format);
      const double began = now;
      RunUntil([&, loads = Sent(load)] { return Sent(load) > loads; }, 70);
      return now - began;
    };
    Unit(format).load.outcome = Outcome::Fail;
    Wake();
    // Passes the first load after waking, which follows no failure and so is not part of the
    // series.
    secondsToNextLoad();
    for (const int delay : {2, 4, 8, 16, 32, 64}) EXPECT_NEAR(secondsToNextLoad(), delay, 0.2);
    Unit(format).load.outcome = Outcome::Succeed;
    // The delay doubles from 2 s up to 64 s and stays there; without the cap this one would be
    // 128.
    EXPECT_NEAR(secondsToNextLoad(), 64, 0.2);
    RunFor(1);
    // The load before this one succeeded, so the series begins again at 2 s.
    Outside().mediation.Callbacks(format).loadFailed({});
    EXPECT_NEAR(secondsToNextLoad(), 2, 0.2);
    Reinstall();
  }
}

TEST_F(AdsTest, InterstitialsWaitForTheCountdownAndTheInterval) {
  Settings().firstOpenInterstitialIntervalTime = 30;
  // With tiering off the fixed interval set below applies instead of the one from the score.
  Settings().enableAndroidAdBehaviorScoreTiering = false;
  Settings().interstitialIntervalTime = 20;
  Start();
  Ads().ShowInterstitialAD();
  EXPECT_EQ(Sent("mediation show Interstitial"), 0);
  // About two of the 30 seconds have passed by the time the services are up.
  EXPECT_NEAR(SecondsUntilInterstitial(), 28, 0.5);

  int closes = 0;
  AdsHandler::Instance().OnInterCloseEvent.Add(nullptr, [&] { ++closes; });
  Ads().ShowInterstitialAD();
  // The interval runs from the close of the ad: 3 s of play and then 20 s of waiting.
  EXPECT_NEAR(SecondsUntilInterstitial(), 3 + 20, 0.5);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Prefs::GetInt("AD_IS_FIRST_OPEN"), -1);

  // The later opens' countdown of 60 s counts toward the lowest tier's 180 s.
  NextRun();
  Settings().firstOpenInterstitialIntervalTime = 0;
  Wake();
  EXPECT_NEAR(SecondsUntilInterstitial(), 180, 0.5);
}

TEST_F(AdsTest, TheBannerIsShownOnceItExists) {
  Settings().enableBanner = true;
  Wake();
  // Asked for before the banner has loaded; the request must be remembered and carried out once.
  Ads().ShowBannerAD();
  RunFor(2);
  EXPECT_EQ(Sent("mediation show Banner"), 1);
  EXPECT_EQ(Sent("product ad Banner ad_Total_Banner_Showed"), 1);
  Host::Get().screenSize = {375, 800};
  EXPECT_FLOAT_EQ(Ads().GetBannerHeigh(), 110);
  // A screen of no size still has to give the same finite height.
  Host::Get().screenSize = {0, 0};
  EXPECT_FLOAT_EQ(Ads().GetBannerHeigh(), 110);
}

TEST_F(AdsTest, TheCooldownFollowsTierStageAndCompletionRate) {
  const struct {
    int score;
    float rate;
    int shown;
    float seconds;
  } cases[] = {{0, 1, 0, 180},   {2, 0.95f, 0, 216},  {3, 1, 0, 160},
               {15, 1, 0, 140},  {16, 1, 4, 120},     {16, 1, 5, 90},
               {900, 1, 10, 60}, {900, 0.5f, 99, 72}, {-1, 1, 0, 180}};
  // A higher score shortens the wait, and from 16 points so does the number of ads shown: 120 s
  // after 4, 90 after 5, 60 after 10. A completion rate of 0.95 or lower adds a fifth here, 180 to
  // 216 and 60 to 72.
  for (const auto& each : cases) {
    EXPECT_EQ(InterstitialCooldown(each.score, each.rate, each.shown), each.seconds) << each.score;
  }
  EXPECT_EQ(AdActionPoints(GainRewardAd, 100), 13);
  EXPECT_EQ(AdActionPoints(AdQuitGame, 101), 72);
  EXPECT_EQ(AdActionPoints(ClickRewardAdBtn, 1251), 1);
}

TEST_F(AdsTest, TheScoreNeedsSixRecentRecordsKeepsTwentyAndSurvivesARestart) {
  Start();
  for (int i = 0; i < 5; ++i) Score().AddLivingDaysAdRecord(ClickRewardAdBtn);
  Score().AddLivingDaysAdRecord(AdLeaveGame);
  // Five clicks and a leave are not enough, for the leave does not count toward the six. The sixth
  // click brings 36, six points for each.
  EXPECT_EQ(Score().GetLivingDaysAdActionScore(), 0);
  Score().AddLivingDaysAdRecord(ClickRewardAdBtn);
  EXPECT_EQ(Score().GetLivingDaysAdActionScore(), 36);
  // These push out the older records, so the score is 20 times 27, or 540.
  for (int i = 0; i < 20; ++i) Score().AddLivingDaysAdRecord(ClosedInterAd);

  // A restart on the same day keeps the 540; after 11 more days the records are too old and the
  // score is 0.
  for (const auto& [days, score] : {std::pair{0, 20 * 27}, {11, 0}}) {
    now += days * 86400;
    NextRun();
    Start();
    EXPECT_EQ(Score().GetLivingDaysAdActionScore(), score);
  }
}

TEST_F(AdsTest, LeavingThroughAnAdCountsAgainstItsCompletion) {
  // Focus lost 1.4 s after the click is put down to the ad and spoils its completion; at 1.6 s it
  // no longer is.
  for (const auto& [secondsAfterClick, rate] : {std::pair{1.4f, 0.f}, {1.6f, 1.f}}) {
    Start();
    Request();
    Step(2);
    Outside().mediation.Callbacks(Rewarded).clicked({});
    RunFor(secondsAfterClick);
    SetFocus(false);
    SetFocus(true);
    RunFor(3);
    EXPECT_EQ(Score().GetAdCompletedRate(), rate);
    Reinstall();
  }
}

TEST_F(AdsTest, QuittingThroughAnAdIsRecordedAtTheNextStartWithinTenMinutes) {
  for (const auto& [minutes, records] : {std::pair{9, 1}, {11, 0}}) {
    Start();
    Outside().mediation.Callbacks(Rewarded).clicked({});
    // Focus never returns in this run, so it ends as if the player had left through the ad and
    // quit.
    SetFocus(false);
    Step();
    now += minutes * 60;
    NextRun();
    Start();
    // The record is made by the later start, which finds the departure 9 minutes old and counts
    // it, or 11 and does not.
    EXPECT_EQ(Logged("AddRecord: AdQuitGame"), records);
    Reinstall();
  }
}

TEST_F(AdsTest, ADamagedProfileIsLoggedAndReplaced) {
  // A text cut short, a field of the wrong type, a number out of range and a nesting far too deep.
  for (const std::string& json :
       {std::string("{"), std::string(R"({"livingDaysAdRecords": 7})"),
        std::string(R"({"livingDaysAdActionScore": 1e300})"), std::string(100'000, '[')}) {
    Prefs::SetString(AdBehaviorScoreService::AD_BEHAVIOR_PROFILE_KEY, json);
    Start();
    ExpectError("反序列化行为档案失败");
    // An ad played to its end has the profile written anew, so the next start must read it without
    // an error.
    Request();
    RunFor(4);
    NextRun();
    Start();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Reinstall();
  }
  // The counter belongs to the fixture and survives Reinstall, so it holds one payment for each
  // damaged profile.
  EXPECT_EQ(paid, 4);
}

using AdsInTheGameTest = GameTest;

TEST_F(AdsInTheGameTest, ThePlaceholderPaysIsSkippedByATapOrFails) {
  std::string outcomes;
  const auto request = [&] {
    AdManager::Instance().ShowRewardAD(
        "Spin", [&] { outcomes += "paid "; }, [&] { outcomes += "failed "; });
  };
  Play("start\nwait 2");
  request();
  // Skipped half a second in, this request leaves no trace in the outcomes.
  Play("wait 0.5\ntap AdPlaceholder/Card/btnSkip\nwait 1\nexpect count:AdPlaceholder == 0");
  request();
  // The mode set at the end of each script applies to the request that follows it.
  Play("wait 4\nads fail");
  request();
  Play("wait 1\nads none");
  request();
  Play("ads ok");
  request();
  Play("wait 4\nexpect errors == 0");
  // Five requests give four outcomes: the skipped one is silent, "ads fail" and "ads none" each
  // fail, and the two left to run are paid.
  EXPECT_EQ(outcomes, "paid failed failed paid ");
}

}  // namespace
}  // namespace millrace::Veltro
