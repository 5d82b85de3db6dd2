/*
 * Gives the game one place to start the analytics services and to send them events. Events for
 * GameAnalytics, named by an id and with a status if they are progression events, go through
 * SendOrCache, which sends them or queues them in memory. Initialize starts the other services;
 * InstantiateGameAnalytics is a step of its own, and also flushes what has been waiting for
 * GameAnalytics. Calls meant for Facebook, Firebase, Singular and AppsFlyer are handed on without
 * being queued here.
 */
#include "services/analytics/analytics_manager.h"

#include "services/analytics/attribution_dispatcher.h"
#include "services/analytics/fb_mgr.h"
#include "services/analytics/firebase_mgr.h"
#include "services/analytics/singular_mgr.h"
#include "services/analytics/zq_ltv_tracker.h"
#include "services/analytics/zq_milestone_tracker.h"
#include "services/core/zq_log.h"
#include "services/sdk/app_events_sdk.h"
#include "services/sdk/sdk.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{"VeltroAnalytics"};

}  // namespace

AnalyticsManager& AnalyticsManager::Get() { return Global<AnalyticsManager>(); }

void AnalyticsManager::Initialize() {
  FirebaseMgr::Instance().Init();
  kBundleLog.Info("Initializing FirebaseMgr");
  FBMgr::Instance().Init();
  kBundleLog.Info("Initializing Facebook");
  SingularMgr::Instance().Init();
  kBundleLog.Info("Initializing Singular");
  AttributionDispatcher::Init();
  kBundleLog.Info("Initializing attribution SDKs");
  ZQLtvTracker::Init();
}

void AnalyticsManager::OnApplicationResume() { FBMgr::Instance().OnApplicationResume(); }

void AnalyticsManager::InstantiateGameAnalytics() {
  SDKBundle::BeforeGameAnalyticsInitialize();
  Sdk<ProductAnalyticsSdk>().Start();
  kBundleLog.Info("Initializing GameAnalytics");
  // Raised before the flushes, because IsGAReadyForUserValueEvent reads it and pending revenue
  // events would otherwise find GameAnalytics not ready.
  Get().isGAInitialized_ = true;
  Get().FlushCachedGAEvents();
  ZQMilestoneTracker::FlushPendingGA();
  FirebaseMgr::Instance().FlushPendingRevenueEvents();
  ZQLtvTracker::FlushPending();
}

void AnalyticsManager::InitFBAdvertiserTracking(bool isATTCallback) {
  bool& wanted = Get().waitSetFBTrack_;
  // A request that comes before Facebook is ready is remembered, and a later call with false then
  // carries it out. Clearing it through the reference keeps further calls from repeating it.
  wanted |= isATTCallback;
  if (!wanted || !FBMgr::Instance().IsReady()) return;
  wanted = false;
  kBundleLog.Info("Initializing FBAdvertiserTracking");
  Sdk<AppEventsSdk>().SetAdvertiserTracking(true);
}

void AnalyticsManager::TrackCustomEvent(const std::string& eventName, const EventValues& values) {
  std::string id = eventName;
  for (const EventValue& value : values) {
    // The name shop with the values gem and 5 becomes shop:gem:5. A missing value is skipped and
    // leaves no empty part between colons.
    if (!IsMissing(value)) id += ":" + ToText(value);
  }
  Get().SendOrCache({std::move(id)});
}

void AnalyticsManager::TrackCustomEvent(const std::string& eventName,
                                        const OptionalProperties& properties) {
  // Absent properties send the bare name, whereas a list that is present but empty sends nothing,
  // as the loop below has no turn.
  if (!properties) return TrackCustomEvent(eventName, EventValues{});
  // Each property becomes an event of its own: shop with a=1 and b=2 gives shop:a:1 and shop:b:2.
  for (const auto& [key, value] : *properties) TrackCustomEvent(eventName, {key, ToText(value)});
}

void AnalyticsManager::TrackGameStarted(int level, const ProgressionDetails& details) {
  Get().SendOrCache({std::to_string(level), ProgressionStatus::Start, details});
}

void AnalyticsManager::TrackGameFinished(bool levelComplete, int level,
                                         const ProgressionDetails& details) {
  // The level number serves as the id, and this status is what tells the end of a level from the
  // Start sent by TrackGameStarted.
  const auto status = levelComplete ? ProgressionStatus::Complete : ProgressionStatus::Fail;
  Get().SendOrCache({std::to_string(level), status, details});
}

void AnalyticsManager::SetGABuildNumber(const std::string& build) {
  kBundleLog.Info("SetGABuildNumber: {}", build);
  Sdk<ProductAnalyticsSdk>().SetBuild(build);
}

bool AnalyticsManager::IsGAReadyForUserValueEvent() { return Get().isGAInitialized_; }

bool AnalyticsManager::DispatchUserValueEventToGA(const std::string& eventName) {
  const std::string id = "user_value_achieved:" + eventName;
  // True also when the event was merely queued, so a caller that needs it to have been sent must
  // ask IsGAReadyForUserValueEvent first.
  if (!Get().SendOrCache({id})) return false;
  kLog.Info("Sending user value event {} to GameAnalytics", id);
  return true;
}

void AnalyticsManager::Send(const CachedGAEvent& event) {
  // The presence of a status alone decides the kind of event; details are used only for
  // progression.
  if (event.status) {
    Sdk<ProductAnalyticsSdk>().ProgressionEvent(*event.status, event.id, event.details);
  } else {
    Sdk<ProductAnalyticsSdk>().DesignEvent(event.id);
  }
}

bool AnalyticsManager::SendOrCache(CachedGAEvent event) {
  const std::string kind = event.status ? EnumName(*event.status) : "Design";
  if (isGAInitialized_) {
    kLog.Info("Sending event {}{} to GameAnalytics", event.status ? kind + " " : "", event.id);
    return kLog.Try(event.status ? "NewProgressionEvent failed: " : "NewDesignEvent failed: ",
                    [&] { Send(event); });
  }
  kLog.Info("GA未初始化，缓存 {} 事件: {}", kind, event.id);
  // A full queue gives up its oldest event for the new one. Testing for equality is enough, since
  // this is where the queue grows, by one event a call.
  if (cachedGAEvents_.size() == kMaxCachedEvents) cachedGAEvents_.pop_front();
  cachedGAEvents_.push_back(std::move(event));
  // Queued counts as success, because FlushCachedGAEvents will try to send it once GameAnalytics
  // has started.
  return true;
}

void AnalyticsManager::FlushCachedGAEvents() {
  if (cachedGAEvents_.empty()) return;
  kLog.Info("开始上传 {} 个缓存的 GA 事件", cachedGAEvents_.size());
  // The loop runs over the list taken out, which lives until the loop ends, while the member is
  // already empty. Nothing added to the member meanwhile can disturb the iteration.
  for (const CachedGAEvent& event : std::exchange(cachedGAEvents_, {})) {
    // A failed event is not put back in the queue; the loop goes on with the next one.
    if (!kLog.Try("上传缓存事件失败: ", [&] { Send(event); })) continue;
    if (event.status) {
      kLog.Info("上传缓存的 Progression 事件: {} {}", EnumName(*event.status), event.id);
    } else {
      kLog.Info("上传缓存的 Design 事件: {}", event.id);
    }
  }
  kLog.Info("所有缓存的 GA 事件已上传完成");
}

void AnalyticsManager::TrackFaceBookCustomEvent(const std::string& name,
                                                const OptionalProperties& properties) {
  // An empty list is passed on as no list, so FBMgr sees a single form of an event without
  // properties.
  FBMgr::Instance().LogEvent(name, properties && !properties->empty() ? properties : std::nullopt);
}

void AnalyticsManager::TrackFaceBookCustomEvent(const std::string& name, const std::string& param,
                                                const EventValue& value) {
  FBMgr::Instance().LogEvent(name, param, value);
}

void AnalyticsManager::TrackFaceBookPurchaseEvent(float amount, const std::string& currency,
                                                  const OptionalProperties& parameters) {
  FBMgr::Instance().LogPurchase(amount, currency, parameters);
}

void AnalyticsManager::TrackFireBaseCustomEvent(const std::string& name, const std::string& param,
                                                const EventValue& value) {
  FirebaseMgr::Instance().Log_Event(name, param, value);
}

void AnalyticsManager::TrackSingularCustomEvent(const std::string& name,
                                                const OptionalProperties& properties) {
  SingularMgr::Instance().LogEvent(name, properties);
}

void AnalyticsManager::TrackAppsFlyerCustomEvent(const std::string& name,
                                                 const OptionalProperties& properties) {
  // Goes by way of the dispatcher that Initialize has started, not straight to AppsFlyerMgr.
  AttributionDispatcher::LogEvent(name, properties);
}

}  // namespace millrace::Veltro
