/*
 * Keeps a stored total of ad revenue and turns each tier it reaches into an event for up to three
 * services. A payment goes from OnPaidEvent through CheckTiers, which adds new events to pending_,
 * to FlushPending, which offers them through DeliverAll. The pending list is mirrored in the
 * store, and a finished tier leaves it for a done mark of its own, so no tier is queued twice.
 */
#include "services/analytics/zq_ltv_tracker.h"

#include "engine/store/prefs.h"
#include "services/ads/ad_revenue.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/apps_flyer_mgr.h"
#include "services/analytics/fb_mgr.h"
#include "services/core/zq_log.h"
#include "services/zq_sdk_time.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{"[ZQLtv]"};
constexpr char LTV_TOTAL_KEY[] = "ZQ_LTV_TOTAL_AD_REVENUE";
constexpr char PENDING_KEY[] = "ZQ_LTV_PENDING_EVENTS";
constexpr char DONE_KEY_PREFIX[] = "ZQ_LTV_DONE_";

struct Tier {
  const char* EventName;
  float Threshold;  // US dollars.
  int MaxLivingDays;
};

// Tiers are checked independently. A total of 0.17 on living day 1 reaches the 1d tiers 5, 10 and
// 15 and also 2d_15; on day 2 it reaches 2d_15 alone.
constexpr Tier TIERS[] = {
    {"zq_ltv_1d_5", 0.05f, 1},  {"zq_ltv_1d_10", 0.10f, 1}, {"zq_ltv_1d_15", 0.15f, 1},
    {"zq_ltv_1d_20", 0.20f, 1}, {"zq_ltv_1d_30", 0.30f, 1}, {"zq_ltv_1d_40", 0.40f, 1},
    {"zq_ltv_1d_50", 0.50f, 1}, {"zq_ltv_1d_60", 0.60f, 1}, {"zq_ltv_2d_15", 0.15f, 2}};

std::string DoneKey(const std::string& eventName) { return DONE_KEY_PREFIX + eventName; }

// Taken once, when the tier is reached, and stored with the event. With Facebook and GameAnalytics
// configured it is 1 | 4 = 5, and a service configured later is not owed that event.
int ApplicablePlatforms() {
  int platforms = 0;
  if (FBMgr::Instance().IsConfigured()) platforms |= PendingLtvEvent::PLATFORM_FACEBOOK;
  if (AppsFlyerMgr::Instance().IsConfigured()) platforms |= PendingLtvEvent::PLATFORM_APPSFLYER;
  if (AnalyticsManager::IsGAApplicableForUserValueEvent())
    platforms |= PendingLtvEvent::PLATFORM_GAMEANALYTICS;
  return platforms;
}

// True once every service that needs it has it, which ends the tier for good.
bool DeliverAll(PendingLtvEvent& event) {
  const std::string& name = event.EventName;
  const int required = event.RequiredPlatforms;
  const EventProperties properties{{"value", event.TotalLtv}, {"currency", kRevenueCurrency}};

  bool complete = Deliver(required, event.PLATFORM_FACEBOOK, event.FacebookSent, [&] {
    return FBMgr::Instance().IsReady() && FBMgr::Instance().LogEvent(name, properties);
  });
  // The &= does not short-circuit as && would, so a service that is not ready does not keep the
  // next ones from their turn. The sent flags stay in the event, so a retry skips those that have
  // it.
  complete &= Deliver(required, event.PLATFORM_APPSFLYER, event.AppsFlyerSent,
                      [&] { return AppsFlyerMgr::Instance().LogEvent(name, properties); });
  complete &= Deliver(required, event.PLATFORM_GAMEANALYTICS, event.GameAnalyticsSent, [&] {
    return AnalyticsManager::IsGAReadyForUserValueEvent() &&
           AnalyticsManager::DispatchUserValueEventToGA(name);
  });
  // No Save is needed here: removing the finished event changes the list, and FlushPendingEvents
  // then saves both.
  if (complete) Prefs::SetInt(DoneKey(name), 1);
  return complete;
}

}  // namespace

ZQLtvTracker::ZQLtvTracker() {
  kLog.Try("Load pending ltv events failed: ",
           [this] { pending_ = LoadPendingEvents<PendingLtvEvent>(PENDING_KEY); });
}

void ZQLtvTracker::Init() {
  ObserveAdRevenue({&Global<ZQLtvTracker>(), &ZQLtvTracker::OnPaidEvent});
}

void ZQLtvTracker::FlushPending() {
  FlushPendingEvents(PENDING_KEY, Global<ZQLtvTracker>().pending_, DeliverAll);
}

void ZQLtvTracker::OnPaidEvent(const std::string&, const AdInfo& info) {
  if (!IsKnownRevenue(info.revenue)) return;
  kLog.Try("OnPaidEvent failed: ", [&] {
    const double total = Prefs::GetFloat(LTV_TOTAL_KEY) + info.revenue;
    Prefs::SetFloat(LTV_TOTAL_KEY, static_cast<float>(total));
    // Saved before the tiers are checked, so an error there does not lose the revenue.
    Prefs::Save();
    CheckTiers(total);
  });
}

void ZQLtvTracker::CheckTiers(double total) {
  const int days = ZQSDKTime::Instance().LivingDays();
  // A negative count would pass the test against MaxLivingDays in each tier.
  if (days < 0) return;
  for (const Tier& tier : TIERS) {
    const bool reached = days <= tier.MaxLivingDays && total >= tier.Threshold;
    if (!reached || Prefs::GetInt(DoneKey(tier.EventName)) == 1) continue;
    // An event still owed to some service has no done mark yet; without this test each further ad
    // would queue it again.
    if (std::ranges::count(pending_, tier.EventName, &PendingLtvEvent::EventName) > 0) continue;
    pending_.push_back(
        {PendingLtvEvent::SCHEMA_VERSION, ApplicablePlatforms(), tier.EventName, total});
    SavePendingEvents(PENDING_KEY, pending_);
  }
  // Runs even when no tier was added, so each counted payment also retries older events.
  FlushPending();
}

}  // namespace millrace::Veltro
