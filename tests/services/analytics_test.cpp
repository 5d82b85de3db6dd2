#include "services/analytics/fb_mgr.h"
#include "services/analytics/zq_milestone_tracker.h"
#include "services/services_test.h"
#include "services/zq_sdk_time.h"

namespace millrace::Veltro {
namespace {

using testing::ElementsAre;

constexpr double kDay = 86400;

class AnalyticsTest : public ServicesTest {
 protected:
  // What follows `prefix` in each line of the journal that begins with it.
  static std::vector<std::string> After(std::string_view prefix) {
    std::vector<std::string> found;
    for (const std::string& line : Outside().journal.Lines()) {
      if (line.starts_with(prefix)) found.push_back(line.substr(prefix.size()));
    }
    return found;
  }
  // 240 frames of 0.25 seconds make a minute. RunFrame is called directly and not through Step, so
  // `now` stands still and long play never reaches another day.
  void PlayMinutes(int minutes) {
    for (int frame = 0; frame < minutes * 240; ++frame) RunFrame(0.25f);
  }
  // The clock moves first, so the old run already quits at the later time.
  void ComeBackAfter(double seconds) {
    now += seconds;
    NextRun();
    Start();
  }
};

TEST_F(AnalyticsTest, EventsWaitForTheirServiceAndKeepTheirOrder) {
  SDKBundle::TrackCustomEvent("x", {3, EventValue{}, "a", 0.1f});
  SDKBundle::TrackCustomEvent("x", EventProperties{{"k", 1}, {"b", true}});
  SDKBundle::TrackCustomEvent("x", EventProperties{});
  SDKBundle::TrackCustomEvent("x", std::nullopt);
  SDKBundle::OnGameStarted(7);
  SDKBundle::TutorialComplete();
  SDKBundle::GameFailed(301);
  SDKBundle::TrackFirebaseCustomEvent("x2", "p", 1);
  SDKBundle::TrackFirebaseCustomEvent("x1");
  SDKBundle::TrackAppsFlyerCustomEvent("refused");
  // While the service is not up, 200 events are held and the 201st is refused.
  for (int i = 0; i < 201; ++i) EXPECT_EQ(FBMgr::Instance().LogEvent("held"), i < 200);
  Start();
  SDKBundle::TrackCustomEvent("x", {1, 2, 3, 4, 5});
  ExpectError("More than  4 events count");

  // A map becomes one event for each property, and an empty value among the others is left out.
  EXPECT_THAT(After("product event x"),
              ElementsAre(":3:a:0.1", ":k:1", ":b:True", "", ":1:2:3:4:5"));
  EXPECT_THAT(After("product progression "), ElementsAre("Start 7"));
  // Held events come out last first here: x2 was tracked before x1. The product service gets them
  // in call order.
  EXPECT_THAT(After("app-analytics event x"), ElementsAre("1", "2 p=1"));
  EXPECT_THAT(After("mediation event "),
              ElementsAre("tutorial_complete", "level_start value=7", "app_open"));
  EXPECT_EQ(Sent("app-events event held"), 200);
  EXPECT_EQ(Sent("attribution event refused"), 0);
}

TEST_F(AnalyticsTest, FailedServicesDoNotHoldUpTheOthers) {
  Outside().appAnalytics.check.outcome = Outcome::Fail;
  Outside().appEvents.start.outcome = Outcome::Fail;
  Outside().business.start.outcome = Outcome::Fail;
  Outside().installAttribution.broken = true;
  Start();
  EXPECT_THAT(TakeErrors(), testing::SizeIs(4));
  EXPECT_THAT(After("product build "), ElementsAre("1.0.0"));
  EXPECT_EQ(Sent("product start"), 1);
  EXPECT_EQ(Sent("remote-config"), 0);
  Impression(0.01);
  EXPECT_EQ(Sent("business revenue"), 0);
  EXPECT_EQ(Sent("second-attribution revenue"), 1);

  Outside().appEvents.start.outcome = Outcome::Succeed;
  // A start that failed is tried again when focus returns, so focus has to be lost first.
  SetFocus(false);
  SetFocus(true);
  RunFor(1);
  EXPECT_EQ(Sent("app-events activate"), 1);
}

TEST_F(AnalyticsTest, PendingEventsSurviveARestartAndReachEachServiceOnce) {
  // App-events hears of revenue as purchases, so its third count looks for those and not for a
  // named event.
  const auto sentTo = [](std::string_view service) {
    const char* infix = service == "product" ? "user_value_achieved:" : "";
    return std::array{Sent(fmt::format("{} event {}zq_ltv_1d_5", service, infix)),
                      Sent(fmt::format("{} event {}zq_time5_d0", service, infix)),
                      service == "app-events"
                          ? Sent("app-events purchase 0.06 USD ad_platform=AppLovin")
                          : Sent(fmt::format("{} event {}Total_Ads_Revenue_005", service, infix))};
  };
  // Two ways of not delivering: app-events never answers its start, and attribution breaks after
  // Start and fails on sending. Both must leave their events in the store.
  Outside().appEvents.start.outcome = Outcome::Silence;
  Start();
  Outside().installAttribution.broken = true;
  Impression(0.06);
  ZQMilestoneTracker::OnActiveMinutes(5);
  ExpectError("sendEvent failed");
  EXPECT_THAT(sentTo("product"), ElementsAre(1, 1, 1));

  ComeBackAfter(40 * kDay);
  EXPECT_THAT(sentTo("product"), ElementsAre(0, 0, 0));
  EXPECT_THAT(sentTo("attribution"), ElementsAre(1, 1, 1));
  EXPECT_THAT(sentTo("app-events"), ElementsAre(1, 1, 4));  // Four thresholds were crossed.
  for (const auto& [key, value] : Prefs::All())
    EXPECT_THAT(key, testing::Not(testing::HasSubstr("PENDING")));

  ComeBackAfter(0);
  EXPECT_EQ(Sent("attribution event") + Sent("app-events event") + Sent("app-events purchase"), 0);
}

TEST_F(AnalyticsTest, StoredListsAreUpgradedOrElseLoggedAndDropped) {
  // An entry of schema version 1 keeps its sent flag: attribution still gets it, app-analytics
  // does not.
  Prefs::SetString(
      "ZQ_GRT_PENDING_REVENUE_EVENTS",
      R"({"Events": [{"SchemaVersion": 1, "EventName": "old", "TotalRevenue": 2, "FirebaseSent": true}]})");
  Prefs::SetString("ZQ_LTV_PENDING_EVENTS",
                   R"({"Events": [{"EventName": "half"}, {"EventName": 5}]})");
  Start();
  ExpectError("Load pending ltv events failed");
  EXPECT_EQ(Sent("attribution event old ad_platform=AppLovin value=2 currency=USD"), 1);
  EXPECT_EQ(Sent("app-analytics event old"), 0);

  Impression(0.06);  // Overwrites the damaged list.
  Prefs::SetString("ZQ_GRT_PENDING_REVENUE_EVENTS", "[1, 2");
  ComeBackAfter(0);
  // One error alone, as the impression has replaced the damaged ltv list.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Load pending revenue events failed")));
}

TEST_F(AnalyticsTest, EachThresholdGathersItsOwnRevenueAndUnknownRevenueNone) {
  Outside().mediation.country = "BR";
  Start();
  Impression(0.008);
  const PrefMap before = Prefs::All();
  // Such revenue must leave the stored sums alone, since a NaN once added would never go away. The
  // impression itself still counts: 1 + 3 = 4.
  for (const double unknown : {-1.0, double{NAN}, double{INFINITY}}) Impression(unknown);
  EXPECT_EQ(Prefs::All(), before);
  EXPECT_EQ(Sent("app-analytics event ad_impression"), 4);

  // 0.008 + 0.003 = 0.011 passes 0.01. That threshold's sum goes back to 0 without carrying the
  // 0.001 left over, while the sum for 002 keeps all 0.011.
  Impression(0.003);
  EXPECT_EQ(Sent("app-analytics event Total_Ads_Revenue_001"), 1);
  EXPECT_EQ(Sent("app-analytics event Total_Revenue"), 1);
  EXPECT_EQ(Prefs::GetFloat("AD_REVENUE_001"), 0);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("AD_REVENUE_002"), 0.011f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("ZQ_FB_PURCHASE_ACCUM_REVENUE"), 0.011f);
  Impression(0.01);
  EXPECT_EQ(Prefs::GetFloat("ZQ_FB_PURCHASE_ACCUM_REVENUE"), 0);
}

TEST_F(AnalyticsTest, WhatRevenueReportsDependsOnThePlayersAge) {
  Start();
  Impression(0.05);
  EXPECT_THAT(After("product event user_value_achieved:zq_"), ElementsAre());
  // 0.05 alone reported nothing. This makes 0.11, which reports two steps at once, and the
  // impression of 0 repeats neither.
  Impression(0.06);
  Impression(0);
  EXPECT_THAT(After("product event user_value_achieved:zq_"), ElementsAre("ltv_1d_10", "ltv_1d_5"));

  ComeBackAfter(2 * kDay);
  Impression(1);
  EXPECT_THAT(After("product event user_value_achieved:zq_"), ElementsAre("ltv_2d_15"));

  now += 30 * kDay;
  NextRun();
  // Set between the runs, after the old one has quit and before Start reads it. 7200 seconds are
  // two hours, so the 2H event is due and the 3H one is not.
  Prefs::SetString("ZQSDK_ACTIVE_PLAY_SECONDS", "7200");
  Start();
  Impression(1, AdFormat::Banner);
  Impression(0.005);
  const std::pair<const char*, int> counts[] = {
      {"ad_impression", 0},      {"Total_Revenue", 0}, {"Ad_Impression_Revenue", 2},
      {"ZQ_Ad_After48H_001", 1}, {"ZQ_Ad_Play2H", 1},  {"ZQ_Ad_Play3H", 0}};
  for (const auto& [event, count] : counts)
    EXPECT_EQ(Sent(fmt::format("app-analytics event {}", event)), count) << event;
  EXPECT_EQ(Sent("app-events event AdImpression"), 0);
}

TEST_F(AnalyticsTest, AttributionHearsOfOnlyFiftyShownAds) {
  Start();
  for (int i = 0; i < 51; ++i) SDKBundle::TrackAppsFlyerCustomEvent("ad_Total_Reward_Showed");
  EXPECT_EQ(Sent("attribution event ad_Total_Reward_Showed"), 50);
}

TEST_F(AnalyticsTest, MinutesAndMilestonesAreReportedAsTheyPass) {
  Prefs::SetInt("ZQ_MILESTONE_SENT_zq_time7_d0", 1);
  Start();
  PlayMinutes(7);
  EXPECT_THAT(After("app-events event zq_"),
              ElementsAre("time5_d0", "time5_d2", "time6_d3", "time6_d7", "time7_d0"));
  EXPECT_EQ(Sent("attribution event zq_time7_d0"), 0);
  PlayMinutes(43);
  // After 7 + 43 = 50 minutes the last one reported is 49, and after five tens the stored count is
  // 4.
  EXPECT_EQ(After("product event minutes:").back(), "49");
  EXPECT_EQ(After("product event minutes_thousand:").size(), 51u);
  EXPECT_EQ(Sent("second-attribution event minutes_10"), 5);
  EXPECT_EQ(Prefs::GetInt("COUNT_TEN_MINUTE_KEY"), 4);

  ComeBackAfter(3 * kDay);
  // Two starts of 2 seconds and 3000 seconds of play; the days away add nothing.
  EXPECT_NEAR(ZQSDKTime::Instance().ActivePlaySeconds(), 3004, 0.1);
  SDKBundle::GameSuccess(8);
  EXPECT_THAT(After("app-events event zq_"), ElementsAre("level2_d90", "level6_d90", "level8_d7"));
  ComeBackAfter(kDay);
  // 3 + 1 = 4 days have gone by, but the game was opened on only three dates.
  EXPECT_EQ(ZQSDKTime::Instance().LivingDays(), 4);
  EXPECT_EQ(ZQSDKTime::Instance().CountDayKey(), 3);
}

TEST_F(AnalyticsTest, TheClockEstimatesWhatItCannotRead) {
  Prefs::SetInt("ZQSDK_COUNT_MINUTE_KEY", 7);
  Prefs::SetString("ZQSDK_ACTIVE_PLAY_SECONDS", "-5");
  Prefs::SetString("ZQSDK_FIRST_TIME_KEY", "1/1/2030 12:00:00 AM");
  Prefs::SetString("ZQSDK_PRECISE_FIRST_OPEN_UTC_TICKS", "9000000000000000000");
  // Wake alone, as the two seconds of Start would count as play. The negative play time gives way
  // to the stored minutes, 7 * 60 = 420.
  Wake();
  EXPECT_EQ(Prefs::GetString("ZQSDK_ACTIVE_PLAY_SECONDS"), "420");
  EXPECT_EQ(Prefs::GetString("ZQSDK_PRECISE_FIRST_OPEN_UTC_TICKS"), "640291392000000000");

  Prefs::SetString("ZQSDK_FIRST_TIME_KEY", "yesterday");
  ComeBackAfter(0);
  EXPECT_EQ(ZQSDKTime::Instance().LivingDays(), 0);
  EXPECT_EQ(ZQSDKTime::Instance().CountMinutes(), 7);
}

TEST_F(AnalyticsTest, AHugeStoredMinuteCountDoesNotWrapIntoANewInstall) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  // One more minute would overflow an int, so the count has to stay where it is.
  Prefs::SetInt("ZQSDK_COUNT_MINUTE_KEY", kHuge);
  Start();
  PlayMinutes(1);
  EXPECT_EQ(Prefs::GetInt("ZQSDK_COUNT_MINUTE_KEY"), kHuge);
}

TEST_F(AnalyticsTest, ABlankKeyOverrideFallsBack) {
  Settings().enableAppsFlyerDevKeyOverride = true;
  // The key is trimmed first, so blanks alone count as no override.
  Settings().appsFlyerDevKey = "  ";
  EXPECT_EQ(SDKBundle::GetAppsFlyerDevKey(), Settings().DefaultAppsFlyerDevKey);
  Settings().appsFlyerDevKey = " mine ";
  EXPECT_EQ(SDKBundle::GetAppsFlyerDevKey(), "mine");
}

}  // namespace
}  // namespace millrace::Veltro
