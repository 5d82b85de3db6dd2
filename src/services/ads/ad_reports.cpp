/*
 * Turns ad happenings into analytics events and score updates. AdManager reports what the game
 * asked for and how the counts grow; AdsHandler reports what was really displayed, clicked and
 * closed. Full-screen displays share one path that sends the same event name to several services,
 * while a banner display goes to product analytics alone. The functions keep no state, and score
 * updates are skipped when the score service is disabled.
 */
#include "services/ads/ad_reports.h"

#include "services/ads/max_event_tracker.h"
#include "services/ads/score/ad_behavior_score_service.h"
#include "services/core/zq_log.h"
#include "services/sdk/sdk.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{AdsHandler::TAG};
constexpr char SDK_NAME[] = "MAX";
constexpr char AD_TOTAL_EVENT[] = "ad_aa_Total_Event";
constexpr int AD_PLAY_DURATION_CAP_SECONDS = 180;
constexpr std::array kReportedCounts{1, 5, 10, 15, 20};

constexpr char kRewardShown[] = "ad_Total_Reward_Showed";
constexpr char kInterstitialShown[] = "ad_Total_Interstitial_Showed";

void ReportToProductAnalytics(ShownAdType type, const std::string& event) {
  kLog.Try("NewAdEvent failed: ",
           [&] { Sdk<ProductAnalyticsSdk>().AdShownEvent(type, SDK_NAME, event); });
}

void ReportDisplayed(ShownAdType type, const std::string& event) {
  SDKBundle::TrackCustomEvent(AD_TOTAL_EVENT, {event});
  ReportToProductAnalytics(type, event);
  SDKBundle::TrackFirebaseCustomEvent(event);
  SDKBundle::TrackSingularCustomEvent(event);
  SDKBundle::TrackAppsFlyerCustomEvent(event);
  MaxEventTracker::TrackAdView();
}

}  // namespace

// For kind "Reward" and placement "shop" this sends "ad_aa_Reward_Showed:ad_shop_Reward_Showed".
// AdManager calls it just before it asks for the show, so it does not prove a display.
void ReportPlacement(std::string_view kind, const std::string& adName) {
  SDKBundle::TrackCustomEvent(AD_TOTAL_EVENT,
                              {fmt::format("ad_aa_{0}_Showed:ad_{1}_{0}_Showed", kind, adName)});
}

void LogAdCount(std::string_view kind, int count) {
  // Only an exact match is sent: 5 gives "ad_Reward_Count_5", 6 gives nothing, and a count set
  // from 4 straight to 6 skips the event for 5.
  if (std::ranges::find(kReportedCounts, count) == kReportedCounts.end()) return;
  const std::string event = fmt::format("ad_{}_Count_{}", kind, count);
  SDKBundle::TrackFirebaseCustomEvent(event);
  SDKBundle::TrackSingularCustomEvent(event);
}

void ReportAdPlay() {
  if (AdBehaviorScoreService* score = AdBehaviorScoreService::IfEnabled()) score->RecordAdPlay();
}

void ReportInterstitialDisplayed(RewardShowType type) {
  if (type != RewardShowType::None) {
    ReportRewardedDisplayed();
    const char* why = type == RewardShowType::NotReady ? "NotReady" : "HighEcpm";
    SDKBundle::TrackCustomEvent(AD_TOTAL_EVENT, {"ad_Total_Replace_Rewarded_Showed", why});
    return;
  }
  ReportDisplayed(ShownAdType::Interstitial, kInterstitialShown);
  if (AdBehaviorScoreService* score = AdBehaviorScoreService::IfEnabled()) {
    score->IncrementSessionInterstitialShown();
  }
}

void ReportRewardedDisplayed() { ReportDisplayed(ShownAdType::RewardedVideo, kRewardShown); }

void ReportBannerDisplayed() {
  ReportToProductAnalytics(ShownAdType::Banner, "ad_Total_Banner_Showed");
}

void ReportClick(AdFormat format, const AdInfo& info) {
  MaxEventTracker::TrackAdClicked();
  if (AdBehaviorScoreService* score = AdBehaviorScoreService::IfEnabled()) {
    score->AddLivingDaysAdRecord(LivingDaysAdActionType::ClickAd);
    score->OnAdClicked(format, info);
  }
}

// Rounds first and then applies the cap, so 180.4 is sent as the number 180, and 181 as the text
// "180+". A reader of this event has to accept both kinds of value.
void ReportPlayDuration(AdFormat format, const AdInfo& info, double seconds) {
  const int whole = RoundToInt(seconds);
  const EventValue duration = whole <= AD_PLAY_DURATION_CAP_SECONDS
                                  ? EventValue(whole)
                                  : fmt::format("{}+", AD_PLAY_DURATION_CAP_SECONDS);
  SDKBundle::TrackCustomEvent("ad_play_duration", {EnumName(format), info.networkName, duration});
}

}  // namespace millrace::Veltro
