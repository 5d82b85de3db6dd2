/*
 * Starts the install-attribution SDK and passes it events, ad revenue and the push token. Calls to
 * that SDK go through CallSdk, which turns a thrown exception into a log line and false. Init has
 * to succeed first: until then LogEvent refuses events and no ad revenue is observed. The token
 * comes by a longer path: Init subscribes to the Firebase dependency check, a good answer leads to
 * a token request, and the reply ends in UpdateAppsFlyerUninstallToken.
 */
#include "services/analytics/apps_flyer_mgr.h"

#include "engine/store/prefs.h"
#include "services/ads/ad_revenue.h"
#include "services/analytics/firebase_mgr.h"
#include "services/analytics/zq_ltv_tracker.h"
#include "services/analytics/zq_milestone_tracker.h"
#include "services/core/error_text.h"
#include "services/core/main_thread_dispatcher.h"
#include "services/core/zq_log.h"
#include "services/sdk/app_analytics_sdk.h"
#include "services/sdk/attribution_sdk.h"
#include "services/sdk/sdk.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{"[AppsFlyer]"};
constexpr std::chrono::milliseconds DEEP_LINK_TIMEOUT_MS{60'000};
// The event name is appended, so each limited event has its own stored count. Changing the prefix
// or an event name starts that count afresh on existing installs.
constexpr char LimitedEventCountKeyPrefix[] = "ZQ_AF_EVENT_COUNT_";
constexpr char LimitedRewardShowEvent[] = "ad_Total_Reward_Showed";
constexpr char LimitedInterstitialShowEvent[] = "ad_Total_Interstitial_Showed";

std::string GetExceptionMessage(const std::exception& error) {
  return InnerMessage(error).value_or(error.what());
}

// False, and logged after `prefix`, when the call throws.
template <class F>
bool CallSdk(std::string_view prefix, F call) {
  // The SDK lookup sits inside the try as well, so a throw from it is handled like one from the
  // call itself.
  try {
    call(Sdk<InstallAttributionSdk>());
    return true;
  } catch (const std::exception& error) {
    kLog.Error("{}{}", prefix, GetExceptionMessage(error));
    return false;
  }
}

// Counts the event, so one whose send then fails has still used up its turn.
bool CanSendLimitedEvent(const std::string& name) {
  if (name != LimitedRewardShowEvent && name != LimitedInterstitialShowEvent) return true;
  const std::string key = LimitedEventCountKeyPrefix + name;
  const int count = Prefs::GetInt(key);
  // With the limit at 50, a stored 49 lets the event through and becomes 50; the next call reads
  // 50 and is refused.
  if (count >= AppsFlyerMgr::LimitedAdShowEventMaxCount) return false;
  Prefs::SetInt(key, count + 1);
  return true;
}

TextProperties ConvertEventProperties(const OptionalProperties& properties) {
  TextProperties texts;
  for (const auto& [key, value] : properties.value_or(EventProperties{})) {
    // An unnamed or missing entry is dropped alone; the rest of the event still goes out.
    if (!key.empty() && !IsMissing(value)) texts.emplace_back(key, ToText(value));
  }
  return texts;
}

void UpdateAppsFlyerUninstallToken(const std::string& token) {
  if (token.empty()) {
    return kLog.Warning(
        "Firebase Messaging token is empty, skip AppsFlyer uninstall token update.");
  }
  if (CallSdk("Update uninstall token failed: ",
              [&](auto& sdk) { sdk.SetUninstallToken(token); })) {
    kLog.Info("AppsFlyer uninstall token updated.");
  }
}

void OnTokenAnswer(const std::optional<std::string>& token) {
  // No value means the request failed. An empty token is passed on and gets its own warning in
  // UpdateAppsFlyerUninstallToken.
  if (!token) return kLog.Warning("Get Firebase Messaging token failed.");
  UpdateAppsFlyerUninstallToken(*token);
}

}  // namespace

bool AppsFlyerMgr::IsConfigured() const { return !SDKBundle::GetAppsFlyerDevKey().empty(); }

void AppsFlyerMgr::Init() {
  if (isInitialized_) return;
  if (!IsConfigured()) return kLog.Warning("AppsFlyer Dev Key is empty, skip initialization.");
  const InstallAttributionSdk::Config config{
      SDKBundle::GetAppsFlyerDevKey(), SDKBundle::EnableAppsFlyerDebug(), DEEP_LINK_TIMEOUT_MS};
  // Leaving here on failure keeps the flag false and nothing subscribed.
  if (!CallSdk("Init failed: ", [&](auto& sdk) { sdk.Start(config); })) return;

  // If the dependency check has already answered, OnDependencyCheck runs inside this call, before
  // isInitialized_ is set.
  RegisterUninstallTokenAfterFirebaseReady();
  ObserveAdRevenue({this, &AppsFlyerMgr::OnPaidEvent});
  // Has to come before the flushes below, because LogEvent refuses whatever reaches it while this
  // is false.
  isInitialized_ = true;
  kLog.Info("Initializing AppsFlyer SDK");
  ZQMilestoneTracker::FlushPending();
  FirebaseMgr::Instance().FlushPendingRevenueEvents();
  ZQLtvTracker::FlushPending();
}

void AppsFlyerMgr::Clear() {
  StopObservingAdRevenue({this, &AppsFlyerMgr::OnPaidEvent});
  // The push token observer is not removed here. It ignores tokens while this flag is false, and
  // isRegisteredForUninstallToken_ stays set, so a later Init does not add a second one.
  isInitialized_ = false;
}

bool AppsFlyerMgr::LogEvent(const std::string& name, const OptionalProperties& properties) {
  // The count is tested last because it also uses up a turn: an event refused for an empty name or
  // a missing start costs none of the 50.
  if (name.empty() || !isInitialized_ || !CanSendLimitedEvent(name)) return false;
  return CallSdk("sendEvent failed: ",
                 [&](auto& sdk) { sdk.SendEvent(name, ConvertEventProperties(properties)); });
}

void AppsFlyerMgr::RegisterUninstallTokenAfterFirebaseReady() {
  FirebaseMgr::Instance().SubscribeToDependencyCheck({this, &AppsFlyerMgr::OnDependencyCheck});
}

void AppsFlyerMgr::OnDependencyCheck(bool dependenciesAvailable) {
  if (!dependenciesAvailable) {
    return kLog.Warning(
        "Firebase dependencies not available, skip AppsFlyer uninstall token registration.");
  }
  try {
    AppAnalyticsSdk& messaging = Sdk<AppAnalyticsSdk>();
    // The observer is registered on the first pass only, while the token request below is made on
    // every pass.
    if (!std::exchange(isRegisteredForUninstallToken_, true)) {
      messaging.ObservePushToken(MainThreadDispatcher::Wrap([this](const std::string& token) {
        if (isInitialized_) UpdateAppsFlyerUninstallToken(token);
      }));
    }
    messaging.RequestPushToken(MainThreadDispatcher::Wrap(&OnTokenAnswer));
  } catch (const std::exception& error) {
    kLog.Warning("Uninstall token registration failed: {}", GetExceptionMessage(error));
  }
}

void AppsFlyerMgr::OnPaidEvent(const std::string& adUnitId, const AdInfo& info) {
  AdRevenueRecord record{.mediationPlatform = kAdPlatform,
                         .networkName = info.networkName.empty() ? kAdPlatform : info.networkName,
                         .currency = kRevenueCurrency,
                         .revenue = info.revenue,
                         .details = {{"ad_unit", info.adUnitIdentifier},
                                     {"ad_type", info.adFormat},
                                     {"placement", info.placement},
                                     {"ad_unit_id", adUnitId},
                                     {"revenue_precision", info.revenuePrecision}}};
  // The country is optional, so its lookup has a try of its own: a failure there costs the record
  // one detail and does not stop the revenue from being sent.
  try {
    const std::string country = Sdk<MediationSdk>().CountryCode();
    if (!country.empty()) record.details.emplace_back("country", country);
  } catch (const std::exception& error) {
    kLog.Warning("GetCountryCode failed: {}", GetExceptionMessage(error));
  }
  CallSdk("AdRevenue failed: ", [&](auto& sdk) { sdk.LogAdRevenue(record); });
}

}  // namespace millrace::Veltro
