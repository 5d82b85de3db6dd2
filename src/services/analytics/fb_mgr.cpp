/*
 * Sends events and purchases to the app-events SDK, or holds them in three stores while it is not
 * ready. Init and later resumes lead to TryInitialize, which either starts the SDK or, if it is
 * ready, goes straight to CompleteInitialization; that activates the app, empties the stores and
 * lets the trackers flush. Sending depends on IsReady, which asks the SDK each time, and not on
 * isInit_. Paid impressions also feed a sum in Prefs that goes out as a purchase once it reaches
 * the country's threshold.
 */
#include "services/analytics/fb_mgr.h"

#include "engine/core/frame_time.h"
#include "engine/store/prefs.h"
#include "services/ads/ad_revenue.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/firebase_mgr.h"
#include "services/analytics/zq_ltv_tracker.h"
#include "services/analytics/zq_milestone_tracker.h"
#include "services/core/zq_log.h"
#include "services/sdk/app_events_sdk.h"
#include "services/sdk/sdk.h"
#include "services/sdk_bundle.h"
#include "services/zq_sdk_time.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{"[Facebook]"};
constexpr int AD_REVENUE_MAX_LIVING_DAYS = 31;
constexpr char PURCHASE_ACCUM_KEY[] = "ZQ_FB_PURCHASE_ACCUM_REVENUE";
constexpr float GLOBAL_PURCHASE_THRESHOLD = 0.01f;

// US dollars.
float PurchaseThreshold(std::string_view country) {
  // The code is matched exactly, so "US" needs 0.05, while an unlisted or empty code gets the
  // global 0.01.
  constexpr std::pair<std::string_view, float> kByCountry[] = {
      {"US", 0.05f}, {"GB", 0.03f}, {"DE", 0.03f}, {"BR", 0.02f}, {"FR", 0.02f}};
  for (const auto& [code, threshold] : kByCountry) {
    if (code == country) return threshold;
  }
  return GLOBAL_PURCHASE_THRESHOLD;
}

// The argument is true when the game is shown again, despite the function's name. Scale 0 halts
// scaled time while the game is hidden.
void OnHideGame(bool isGameShown) { FrameTime::SetScale(isGameShown ? 1 : 0); }

// False when the store is full.
template <class Store>
bool Hold(Store& store, typename Store::value_type event) {
  // A full store refuses the new event and keeps the older ones: with 200 held, the 201st is lost.
  if (store.size() >= FBMgr::MAX_STORED_EVENT_COUNT) return false;
  store.push_back(std::move(event));
  return true;
}

}  // namespace

bool FBMgr::IsConfigured() const { return !Trim(SDKBundle::GetFacebookID()).empty(); }

bool FBMgr::IsReady() const {
  const AppEventsSdk* sdk = FindSdk<AppEventsSdk>();
  return sdk && sdk->IsInitialized();
}

void FBMgr::Init() {
  // Lets OnApplicationResume try again later; before Init a resume does nothing.
  initializationRequested_ = true;
  ObserveAdRevenue({this, &FBMgr::OnPaidEvent});
  TryInitialize();
}

void FBMgr::OnApplicationResume() {
  if (initializationRequested_) TryInitialize();
}

void FBMgr::TryInitialize() {
  // A resume with a ready SDK comes through here each time, so CompleteInitialization has to bear
  // being repeated.
  if (IsReady()) return CompleteInitialization();
  // While a start awaits its callback, no second one is made.
  if (std::exchange(isInitializing_, true)) return;
  isInit_ = false;
  const auto start = [this] {
    Sdk<AppEventsSdk>().Start(Guard(this, [this] { InitCallback(); }), OnHideGame);
  };
  // After a throw the flag has to be cleared here, or it would block the retry on the next resume.
  if (!kLog.Try("Init failed: ", start)) isInitializing_ = false;
}

void FBMgr::InitCallback() {
  isInitializing_ = false;
  // The callback alone does not mean success; the SDK's own state decides. After a failure the
  // next resume may start again, since the flag is already cleared.
  if (IsReady()) return CompleteInitialization();
  kLog.Error("Failed to initialize the Facebook SDK");
}

void FBMgr::CompleteInitialization() {
  isInit_ = true;
  // A throw in one of these steps skips those after it, but the stores below are still flushed.
  kLog.Try("ActivateApp failed: ", [] {
    Sdk<AppEventsSdk>().SetAutoLogAppEvents(false);
    AnalyticsManager::InitFBAdvertiserTracking(true);
    Sdk<AppEventsSdk>().ActivateApp();
  });
  TrackStoredEvent();
  ZQMilestoneTracker::FlushPendingFB();
  FirebaseMgr::Instance().FlushPendingRevenueEvents();
  ZQLtvTracker::FlushPending();
  kLog.Info("Initializing Facebook");
}

bool FBMgr::LogEvent(const std::string& name, const OptionalProperties& parameters) {
  return !name.empty() && TrackEvent(name, parameters);
}

bool FBMgr::LogEvent(const std::string& name, const std::string& param, const EventValue& value) {
  if (IsMissing(value)) return LogEvent(name);
  if (!param.empty()) return LogEvent(name, EventProperties{{param, value}});
  kLog.Error("LogEvent 调用参数不完整：eventName={} 传了 obj 但 param 为空，事件未上传", name);
  return false;
}

bool FBMgr::LogPurchase(float amount, const std::string& currency,
                        const OptionalProperties& parameters) {
  if (!IsConfigured()) {
    kLog.Error("LogPurchase failed: Facebook App ID is not configured");
    return false;
  }
  if (Trim(currency).empty()) {
    kLog.Error("LogPurchase failed: currency is empty");
    return false;
  }
  const StoredPurchaseEvent purchase{amount, currency, parameters.value_or(EventProperties{})};
  // True may mean that the purchase is only held, not yet sent.
  return IsReady() ? TrackPurchase(purchase) : Hold(storedPurchaseEvents_, purchase);
}

bool FBMgr::TrackEvent(const std::string& name, const OptionalProperties& parameters) {
  if (!IsReady()) {
    // An empty map is not the same as no map: it puts the event in the store for events with
    // parameters.
    return parameters ? Hold(storedComplexEvents_, {name, *parameters}) : Hold(storedEvents_, name);
  }
  return kLog.Try("LogAppEvent failed: ", [&] {
    Sdk<AppEventsSdk>().LogAppEvent(name, parameters.value_or(EventProperties{}));
  });
}

bool FBMgr::TrackPurchase(const StoredPurchaseEvent& purchase) {
  return kLog.Try("LogPurchase failed: ", [&] {
    Sdk<AppEventsSdk>().LogPurchase(purchase.Amount, purchase.Currency, purchase.Parameters);
  });
}

// A purchase that fails is kept, with those behind it; any other event gets one try.
void FBMgr::TrackStoredEvent() {
  // A purchase leaves the queue only after its send succeeded. The first failure ends the loop,
  // and the rest wait for the next CompleteInitialization.
  while (!storedPurchaseEvents_.empty() && TrackPurchase(storedPurchaseEvents_.front())) {
    storedPurchaseEvents_.pop_front();
  }
  // Each store is emptied before its loop, so an event that TrackEvent has to hold again goes into
  // the fresh store and not into the one being walked. Order is kept within a kind, not between
  // kinds.
  for (const std::string& name : std::exchange(storedEvents_, {})) TrackEvent(name, {});
  for (const auto& [name, parameters] : std::exchange(storedComplexEvents_, {})) {
    TrackEvent(name, parameters);
  }
}

void FBMgr::OnPaidEvent(const std::string&, const AdInfo& info) {
  const int days = ZQSDKTime::Instance().LivingDays();
  // Days 0 to 31 pass, both ends included. Impressions before the SDK is ready are dropped, not
  // held, and add nothing to the sum.
  if (!IsReady() || days < 0 || days > AD_REVENUE_MAX_LIVING_DAYS) return;
  TrackEvent("AdImpression", ImpressionParameters(info));
  if (IsKnownRevenue(info.revenue)) TryFirePurchaseThreshold(info.revenue);
}

void FBMgr::TryFirePurchaseThreshold(double revenue) {
  float accumulated = Prefs::GetFloat(PURCHASE_ACCUM_KEY) + static_cast<float>(revenue);
  // The whole sum is sent, not just the threshold. In the US a stored 0.03 plus 0.015 gives 0.045
  // and waits; another 0.01 makes 0.055, which is sent, and the sum returns to 0. If LogPurchase
  // gives false the sum is kept, so the next paid impression tries again with more.
  if (accumulated >= PurchaseThreshold(TryGetCountryCode()) &&
      LogPurchase(accumulated, kRevenueCurrency)) {
    accumulated = 0;
  }
  Prefs::SetFloat(PURCHASE_ACCUM_KEY, accumulated);
  Prefs::Save();
}

}  // namespace millrace::Veltro
