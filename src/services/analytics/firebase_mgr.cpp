/*
 * Sends events to the app-analytics SDK once its dependency check has passed, and holds them until
 * then. The answer to that check drives the rest: OnDependencyCheck tells the subscribers, then
 * either sends what was held and goes on to the A/B system and product analytics, or starts
 * product analytics by a fallback path. Paid impressions become impression events and events for
 * hour marks, and for young players they also feed the revenue thresholds.
 */
#include "services/analytics/firebase_mgr.h"

#include "services/ab/ab_manager.h"
#include "services/ads/ad_revenue.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/zq_milestone_tracker.h"
#include "services/core/main_thread_dispatcher.h"
#include "services/core/zq_log.h"
#include "services/sdk/device_sdk.h"
#include "services/sdk_bundle.h"
#include "services/zq_sdk_time.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{FirebaseMgr::TAG};
constexpr int GRT_USER_LIFETIME_MAX_DAYS = 31;
constexpr double FILTERED_AD_REVENUE_MIN_VALUE = 0.01;

struct HourMark {
  int hours;
  const char* event;
};
// Marks do not exclude each other, and nothing here remembers that one was sent: 50 hours after
// the first open, an impression that earns enough sends both events, and so does the next one.
constexpr HourMark kSinceFirstOpen[] = {{24, "ZQ_Ad_After24H_001"}, {48, "ZQ_Ad_After48H_001"}};
constexpr HourMark kOfActivePlay[] = {
    {1, "ZQ_Ad_Play1H"}, {2, "ZQ_Ad_Play2H"}, {3, "ZQ_Ad_Play3H"}};

void StartGA() {
  if (kLog.Try("GameAnalytics初始化失败: ", AnalyticsManager::InstantiateGameAnalytics)) {
    kLog.Info("GameAnalytics初始化完成");
  }
}

void StartGAWithDefaultVersion() {
  kLog.Info("远程未启用，使用默认版本号初始化GA");
  // A failure to set the build is caught on its own, so product analytics starts regardless.
  kLog.Try("默认版本号设置失败: ", [] {
    Sdk<ProductAnalyticsSdk>().SetBuild(ApplicationVersion());
    kLog.Info("使用默认版本号: {}", ApplicationVersion());
  });
  StartGA();
}

void OnABInitialized(bool success) {
  if (success) {
    kLog.Info("AB系统初始化成功 - 分组: {}", ABManager::Instance().GetCurrentGroup());
  } else {
    kLog.Warning("AB系统初始化失败");
  }
  // Reached on success and failure alike, so a failed A/B start does not keep product analytics
  // from starting.
  StartGA();
}

// Product analytics has to know its build, which carries the A/B group, before it starts.
void InitializeABAndGA() {
  // The local setting wins when both are enabled. Only the remote path waits: there product
  // analytics starts from OnABInitialized, not from here.
  if (SDKBundle::IsLocalBuildConfigEnabled()) {
    kLog.Info("LocalAB模式，版本号已设置，直接初始化GA");
    StartGA();
  } else if (SDKBundle::IsRemoteBuildConfigEnabled()) {
    kLog.Info("RemoteConfig已启用，开始初始化AB系统");
    ABManager::Instance().Initialize(OnABInitialized);
  } else {
    StartGAWithDefaultVersion();
  }
}

void InitializeGAWithoutAB() {
  kLog.Warning("Firebase初始化失败，执行降级处理");
  // With only the remote setting enabled, this path does not try the A/B system and uses the
  // default version.
  if (!SDKBundle::IsLocalBuildConfigEnabled()) return StartGAWithDefaultVersion();
  kLog.Info("LocalAB模式降级处理：保留已设置的分组版本号，直接初始化GA");
  StartGA();
}

}  // namespace

void FirebaseMgr::Init() {
  const auto done =
      MainThreadDispatcher::Wrap([this](DependencyStatus status) { OnDependencyCheck(status); });
  if (!kLog.Try("Init failed: ", [&] { Sdk<AppAnalyticsSdk>().CheckDependencies(done); })) {
    // If the check cannot even be started, this supplies the answer, so that subscribers and
    // product analytics are not left waiting.
    done(DependencyStatus::Unavailable);
  }
  for (const AdFormat format : EnumMembers<AdFormat>()) {
    // Each format gets its own handler, which captures the format because the play-time events
    // have to tell banners apart.
    Sdk<MediationSdk>().Callbacks(format).revenuePaid.Add(
        this,
        [this, format](const std::string&, const AdInfo& info) { OnPaidEvent(info, format); });
  }
}

void FirebaseMgr::SubscribeToDependencyCheck(const Delegate<bool>& callback) {
  if (dependencyCheckAvailable_) return callback(*dependencyCheckAvailable_);
  onDependencyCheckCompleted_.Add(callback);
}

void FirebaseMgr::OnDependencyCheck(DependencyStatus status) {
  // Set before the subscribers are called, so that IsInit is right for them and anyone who
  // subscribes from a callback is answered at once.
  dependencyCheckAvailable_ = status == DependencyStatus::Available;
  // The list is emptied as it is called, so an early subscriber hears the answer once.
  std::exchange(onDependencyCheckCompleted_, {})(IsInit());
  if (!IsInit()) {
    Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
    // What was held stays in its stores, and later events still join them up to the limit.
    return InitializeGAWithoutAB();
  }

  kBundleLog.Info("Initializing Firebase");
  for (HeldEvents* store : {&storedEvent_, &storedComplexEvent_, &storedParameterEvent_}) {
    // IsInit is true by now, so these are sent and not held again. Entries of storedComplexEvent_
    // were split and turned into text before they were stored, so they need no TrackEvent here.
    for (const auto& [name, parameters] : std::exchange(*store, {})) Log_Event(name, parameters);
  }
  ZQMilestoneTracker::FlushPendingFirebase();
  FlushPendingRevenueEvents();
  InitializeABAndGA();
}

bool FirebaseMgr::Log_Event(const std::string& name, const EventProperties& parameters) {
  return !name.empty() &&
         SendOrHold(name, parameters, parameters.empty() ? storedEvent_ : storedParameterEvent_);
}

bool FirebaseMgr::Log_Event(const std::string& name, const std::string& param,
                            const EventValue& value) {
  if (name.empty() || IsMissing(value)) return Log_Event(name);
  if (!param.empty()) return TrackEvent(name, EventProperties{{param, value}});
  kLog.Error("Log_Event 调用参数不完整：eventName={} 传了 obj 但 param 为空，事件未上传", name);
  return false;
}

bool FirebaseMgr::TrackEvent(const std::string& name, const OptionalProperties& parameters) {
  if (!parameters) return SendOrHold(name, {}, storedEvent_);
  // A map with keys a and b gives two events of the same name, one carrying a and one b. The first
  // that is neither sent nor held ends the walk, so later entries are not tried. An empty map
  // sends nothing and gives true.
  return std::ranges::all_of(*parameters, [&](const auto& entry) {
    return SendOrHold(name, {{entry.first, ToText(entry.second)}}, storedComplexEvent_);
  });
}

void FirebaseMgr::LogTotalRevenue(double totalRevenue) {
  Log_Event("Total_Revenue", {{"value", totalRevenue}, {"currency", kRevenueCurrency}});
}

bool FirebaseMgr::SendOrHold(const std::string& name, const EventProperties& parameters,
                             HeldEvents& store) {
  if (IsInit()) {
    // Once the SDK is ready, an event whose send fails is not put in the store; the caller just
    // gets false.
    return kLog.Try("LogEvent failed: ",
                    [&] { Sdk<AppAnalyticsSdk>().LogEvent(name, parameters); });
  }
  if (store.size() >= kMaxHeldEvents) return false;
  store.emplace_back(name, parameters);
  return true;
}

void FirebaseMgr::SetUserProperty(const std::string& name,
                                  const std::optional<std::string>& value) {
  // Unlike events, a property set too early is dropped and not held.
  if (!IsInit() || name.empty()) return;
  kLog.Try("SetUserProperty 失败: " + name + ", ",
           [&] { Sdk<AppAnalyticsSdk>().SetUserProperty(name, value); });
}

void FirebaseMgr::OnPaidEvent(const AdInfo& info, AdFormat format) {
  if (!IsInit()) return;
  const bool young = IsWithinGrtUserLifetime();
  if (young) Log_Event("ad_impression", ImpressionParameters(info));
  Log_Event("Ad_Impression_Revenue", ImpressionParameters(info));
  // Caught on its own, so a failure in the hour-mark events does not keep the revenue from the
  // thresholds below.
  kLog.Try("Filtered Firebase ad revenue event failed: ",
           [&] { TrackFilteredFirebaseAdRevenueEvents(info, format); });
  if (young && IsKnownRevenue(info.revenue)) thresholds_.Add(info.revenue);
}

void FirebaseMgr::TrackFilteredFirebaseAdRevenueEvents(const AdInfo& info, AdFormat format) {
  const ZQSDKTime& time = ZQSDKTime::Instance();
  // Fractions are kept: 23.5 hours does not yet reach the 24-hour mark.
  const double hours =
      DateTime::UtcNow().SecondsSince(time.PreciseFirstOpenUtc()) / kSecondsPerHour;
  const bool isBanner = format == AdFormat::Banner;
  const EventProperties parameters = ImpressionParameters(info);
  for (const HourMark& mark : kSinceFirstOpen) {
    if (ShouldSendAfterFirstOpen(hours, info.revenue, mark.hours))
      Log_Event(mark.event, parameters);
  }
  for (const HourMark& mark : kOfActivePlay) {
    if (ShouldSendAfterActivePlayTime(time.ActivePlaySeconds(), isBanner, mark.hours)) {
      Log_Event(mark.event, parameters);
    }
  }
}

bool FirebaseMgr::IsWithinGrtUserLifetime() {
  const int days = ZQSDKTime::Instance().LivingDays();
  // Days 0 to 31 count, both ends included; a negative number of days does not.
  return days >= 0 && days <= GRT_USER_LIFETIME_MAX_DAYS;
}

bool FirebaseMgr::ShouldSendAfterFirstOpen(double hours, double revenue, double requiredHours) {
  // Both limits are inclusive. At 50 hours a revenue of 0.02 passes the 24 and 48 marks, while
  // 0.005 passes neither.
  return revenue >= FILTERED_AD_REVENUE_MIN_VALUE && hours >= requiredHours;
}

bool FirebaseMgr::ShouldSendAfterActivePlayTime(double playSeconds, bool isBanner,
                                                double requiredHours) {
  // Revenue plays no part here. With 9000 seconds of play, 2.5 hours, a non-banner impression
  // passes the marks at 1 and 2 hours but not at 3, which needs 10800.
  return !isBanner && playSeconds >= requiredHours * kSecondsPerHour;
}

}  // namespace millrace::Veltro
