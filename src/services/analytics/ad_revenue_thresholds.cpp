/*
 * Adds ad revenue to running sums in the store and turns each crossed threshold into an event that
 * waits there for delivery. Add passes a crossing to LogRevenueEvent, which queues and saves the
 * event before Flush offers it to the services through DeliverAll. Each event carries its own sent
 * marks, so a later flush can leave out the services that already have it. Pending loads the list
 * once, and everything after that works on this one copy.
 */
#include "services/analytics/ad_revenue_thresholds.h"

#include "engine/store/prefs.h"
#include "services/ads/ad_revenue.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/apps_flyer_mgr.h"
#include "services/analytics/fb_mgr.h"
#include "services/analytics/firebase_mgr.h"
#include "services/core/zq_log.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{FirebaseMgr::TAG};
constexpr char PENDING_REVENUE_EVENTS_KEY[] = "ZQ_GRT_PENDING_REVENUE_EVENTS";

struct AdRevenueThreshold {
  float Threshold;
  const char* EventName;
  const char* PrefsKey;
};

// The key holds the sum, so changing a key starts that threshold again from 0.
constexpr AdRevenueThreshold kThresholds[] = {{0.01f, "Total_Ads_Revenue_001", "AD_REVENUE_001"},
                                              {0.02f, "Total_Ads_Revenue_002", "AD_REVENUE_002"},
                                              {0.03f, "Total_Ads_Revenue_003", "AD_REVENUE_003"},
                                              {0.05f, "Total_Ads_Revenue_005", "AD_REVENUE_005"},
                                              {0.1f, "Total_Ads_Revenue_01", "AD_REVENUE_01"}};

int GetApplicableRevenuePlatforms() {
  // Firebase is required in every case; the other services join only if they are configured or
  // applicable at this moment.
  int platforms = PendingRevenueEvent::PLATFORM_FIREBASE;
  if (AppsFlyerMgr::Instance().IsConfigured()) platforms |= PendingRevenueEvent::PLATFORM_APPSFLYER;
  if (FBMgr::Instance().IsConfigured()) platforms |= PendingRevenueEvent::PLATFORM_FACEBOOK;
  if (AnalyticsManager::IsGAApplicableForUserValueEvent())
    platforms |= PendingRevenueEvent::PLATFORM_GAMEANALYTICS;
  return platforms;
}

// True once every service that needs it has it.
bool DeliverAll(PendingRevenueEvent& event) {
  const std::string& name = event.EventName;
  const int required = event.RequiredPlatforms;
  const EventProperties parameters{
      {"ad_platform", kAdPlatform}, {"value", event.TotalRevenue}, {"currency", kRevenueCurrency}};

  bool complete = Deliver(required, event.PLATFORM_FIREBASE, event.FirebaseSent, [&] {
    return FirebaseMgr::Instance().IsInit() && FirebaseMgr::Instance().Log_Event(name, parameters);
  });
  // The &= does not short-circuit as && would, so a service that fails does not keep the later
  // ones from being tried.
  complete &= Deliver(required, event.PLATFORM_APPSFLYER, event.AppsFlyerSent,
                      [&] { return AppsFlyerMgr::Instance().LogEvent(name, parameters); });
  complete &= Deliver(required, event.PLATFORM_FACEBOOK, event.FacebookSent, [&] {
    return FBMgr::Instance().IsReady() &&
           FBMgr::Instance().LogPurchase(static_cast<float>(event.TotalRevenue), kRevenueCurrency,
                                         EventProperties{{"ad_platform", kAdPlatform}});
  });
  complete &= Deliver(required, event.PLATFORM_GAMEANALYTICS, event.GameAnalyticsSent, [&] {
    // The readiness test must come first: before GameAnalytics has started, the dispatch only puts
    // the event in a memory queue and still returns true, so the event would pass for sent and
    // could be lost with the run.
    return AnalyticsManager::IsGAReadyForUserValueEvent() &&
           AnalyticsManager::DispatchUserValueEventToGA(name);
  });
  return complete;
}

}  // namespace

void AdRevenueThresholds::Add(double revenue) {
  for (const AdRevenueThreshold& threshold : kThresholds) {
    // A stored 0.008 plus 0.004 makes 0.012, which crosses 0.01: the event reports 0.012 and the
    // sum goes to 0, with nothing carried over. The sums are separate, so a single 0.06 crosses
    // the first four thresholds and makes four events.
    const double total = revenue + Prefs::GetFloat(threshold.PrefsKey);
    const bool crossed = total >= threshold.Threshold;
    Prefs::SetFloat(threshold.PrefsKey, crossed ? 0 : static_cast<float>(total));
    if (!crossed) continue;

    LogRevenueEvent(threshold.EventName, total);
    FirebaseMgr::Instance().LogTotalRevenue(total);
  }
  Prefs::Save();
}

void AdRevenueThresholds::LogRevenueEvent(const std::string& name, double totalRevenue) {
  // The set of services is fixed when the event is made, so one configured later does not hold it
  // up.
  Pending().push_back(
      {PendingRevenueEvent::SCHEMA_VERSION, GetApplicableRevenuePlatforms(), name, totalRevenue});
  // Saved before the first attempt, so the event is not lost if the run ends during delivery.
  SavePendingEvents(PENDING_REVENUE_EVENTS_KEY, Pending());
  Flush();
}

void AdRevenueThresholds::Flush() {
  FlushPendingEvents(PENDING_REVENUE_EVENTS_KEY, Pending(), DeliverAll);
}

std::vector<PendingRevenueEvent>& AdRevenueThresholds::Pending() {
  if (pending_) return *pending_;
  // The list exists before the load is tried, so a failed load leaves it empty and is not repeated
  // in this run.
  auto& events = pending_.emplace();
  kLog.Try("Load pending revenue events failed: ",
           [&] { events = LoadPendingEvents<PendingRevenueEvent>(PENDING_REVENUE_EVENTS_KEY); });

  // Older records do not say which services they are for.
  bool upgraded = false;
  for (PendingRevenueEvent& event : events) {
    if (event.SchemaVersion >= PendingRevenueEvent::SCHEMA_VERSION) continue;
    event.SchemaVersion = PendingRevenueEvent::SCHEMA_VERSION;
    // The present configuration stands in for the unknown one. It is saved below, so the next run
    // does not choose again.
    event.RequiredPlatforms = GetApplicableRevenuePlatforms();
    upgraded = true;
  }
  if (upgraded) SavePendingEvents(PENDING_REVENUE_EVENTS_KEY, events);
  return events;
}

}  // namespace millrace::Veltro
