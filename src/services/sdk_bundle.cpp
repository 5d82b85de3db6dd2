/*
 * Passes the game's reports on to the trackers, and answers which build and A/B group this player
 * has. Build and group queries depend on the mode: remote build config defers to the A/B manager,
 * local build config uses the saved suffix unless a test group is forced, and with neither the
 * plain application version stands. The saved suffix and versions live in preferences and so
 * outlast a run, while the two events kept here are shared by every caller.
 */
#include "services/sdk_bundle.h"

#include "engine/store/prefs.h"
#include "services/ab/ab_manager.h"
#include "services/ads/max_event_tracker.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/zq_milestone_tracker.h"
#include "services/core/stored.h"
#include "services/core/zq_log.h"
#include "services/sdk/device_sdk.h"

namespace millrace::Veltro {
namespace {

// These keys name values already saved on players' devices; under a changed key the old value
// would no longer be found.
constexpr char PREFS_KEY_BUILD_SUFFIX[] = "ZQSDKBundle_BuildSuffix";
constexpr char PREFS_KEY_APP_VERSION[] = "ZQSDKBundle_AppVersion";
constexpr char PREFS_KEY_LOCALAB_LAST_VERSION[] = "ZQSDKBundle_LocalABLastVersion";

// The last levels whose progression events are sent.
constexpr int kMaxReportedLevel = 3000;
// Failures stop much earlier than the other events: at level 301 a start and a success are still
// sent, but a failure is not.
constexpr int kMaxReportedFailedLevel = 300;

// Reached through Global, so that those who subscribe and those who raise use the same events.
struct Hooks {
  Event<> beforeGameAnalyticsInitialize;
  Event<> remoteConfigUpdated;
};

// Gate for the test hooks. A caller must ask before it changes anything, since a refusal only logs
// a warning and returns false.
bool AllowTestHook(std::string_view hook) {
  if (SDKBundle::IsEnableDevMode()) return true;
  kBundleLog.Warning("[AB][TEST] 非 DevMode，测试接口 {} 已忽略", hook);
  return false;
}

}  // namespace

void SDKBundle::TrackCustomEvent(const std::string& eventName, const EventValues& values) {
  // Too many values are reported but not cut: with five, the error is logged and all five are
  // still passed on.
  if (values.size() > maxEventCount) {
    TaggedLog{"Event Error"}.Error("More than  {} events count, please use other methods!",
                                   maxEventCount);
  }
  AnalyticsManager::TrackCustomEvent(eventName, values);
}

void SDKBundle::TrackCustomEvent(const std::string& eventName,
                                 const OptionalProperties& properties) {
  AnalyticsManager::TrackCustomEvent(eventName, properties);
}

void SDKBundle::LevelTotalEvent() { TrackSingularCustomEvent("level_Total_Count"); }

void SDKBundle::TrackFirebaseCustomEvent(const std::string& name, const std::string& param,
                                         const EventValue& value) {
  AnalyticsManager::TrackFireBaseCustomEvent(name, param, value);
}

void SDKBundle::TrackSingularCustomEvent(const std::string& name,
                                         const OptionalProperties& properties) {
  AnalyticsManager::TrackSingularCustomEvent(name, properties);
}

void SDKBundle::TrackAppsFlyerCustomEvent(const std::string& name,
                                          const OptionalProperties& properties) {
  AnalyticsManager::TrackAppsFlyerCustomEvent(name, properties);
}

void SDKBundle::TrackFaceBookCustomEvent(const std::string& name,
                                         const OptionalProperties& properties) {
  AnalyticsManager::TrackFaceBookCustomEvent(name, properties);
}

void SDKBundle::TrackFaceBookCustomEvent(const std::string& name, const std::string& param,
                                         const EventValue& value) {
  AnalyticsManager::TrackFaceBookCustomEvent(name, param, value);
}

void SDKBundle::TrackFaceBookFakePurchaseEvent(float amount, const std::string& currency,
                                               const OptionalProperties& parameters) {
  AnalyticsManager::TrackFaceBookPurchaseEvent(amount, currency, parameters);
}

void SDKBundle::GameLevelEvent(int worldId, int level) {
  // Each int becomes the variant's 64-bit integer, the one alternative it fits without narrowing,
  // so world 2 and level 15 give "level:2:15".
  TrackCustomEvent("level", {worldId, level});
}

void SDKBundle::GameProductionEvent(int worldId, int index) {
  TrackCustomEvent("production", {worldId, index});
}

void SDKBundle::OnGameStarted(int level, const ProgressionDetails& details) {
  // Told of every level; the limit below holds back only the progression event.
  MaxEventTracker::TrackLevelStart(level);
  if (level <= kMaxReportedLevel) AnalyticsManager::TrackGameStarted(level, details);
}

void SDKBundle::GameSuccess(int level, const ProgressionDetails& details) {
  MaxEventTracker::TrackLevelComplete(level);
  // Also outside the limit, so milestones still count past level 3000.
  ZQMilestoneTracker::OnLevelPass(level);
  if (level <= kMaxReportedLevel) AnalyticsManager::TrackGameFinished(true, level, details);
}

void SDKBundle::GameFailed(int level, const ProgressionDetails& details) {
  if (level <= kMaxReportedFailedLevel) AnalyticsManager::TrackGameFinished(false, level, details);
}

void SDKBundle::TutorialComplete() { MaxEventTracker::TrackTutorialComplete(); }
void SDKBundle::EnergyDepleted() { MaxEventTracker::TrackEnergyDepleted(); }
void SDKBundle::UseProp() { MaxEventTracker::TrackUseProp(); }

std::string SDKBundle::GetBuildSuffix() { return Prefs::GetString(PREFS_KEY_BUILD_SUFFIX); }

void SDKBundle::SetBuildSuffix(std::string suffix) {
  StoreDurably(PREFS_KEY_BUILD_SUFFIX, std::move(suffix));
}

std::string SDKBundle::GetFirstAppVersion() { return Prefs::GetString(PREFS_KEY_APP_VERSION); }

void SDKBundle::SetFirstAppVersion(std::string version) {
  StoreDurably(PREFS_KEY_APP_VERSION, std::move(version));
}

std::string SDKBundle::LocalABLastVersion() {
  return Prefs::GetString(PREFS_KEY_LOCALAB_LAST_VERSION);
}

void SDKBundle::SetLocalABLastVersion(std::string version) {
  StoreDurably(PREFS_KEY_LOCALAB_LAST_VERSION, std::move(version));
}

std::string SDKBundle::GetEffectiveBuildSuffix() {
  // A forced group wins whenever one is present, even if its text is empty, because value_or tests
  // for presence and not for content.
  return GetTestForcedGroupOrNull().value_or(GetBuildSuffix());
}

// The suffix is appended with no separator: "1.4" and "b2" give "1.4b2". In remote mode the
// manager supplies the whole version.
std::string SDKBundle::GetFullBuildVersion() {
  if (IsRemoteBuildConfigEnabled()) return ABManager::Instance().GetResolvedBuildVersion();
  return ApplicationVersion() + (IsLocalBuildConfigEnabled() ? GetEffectiveBuildSuffix() : "");
}

// Remote mode is tested first, so it wins if both modes are on. In local mode an empty suffix
// means the default group, so a player with no draw yet still gets a group name.
std::string SDKBundle::GetCurrentABGroup() {
  if (IsRemoteBuildConfigEnabled()) return ABManager::Instance().GetCurrentGroup();
  if (!IsLocalBuildConfigEnabled()) return ApplicationVersion();
  const std::string suffix = GetEffectiveBuildSuffix();
  return suffix.empty() ? kDefaultGroup : suffix;
}

int SDKBundle::GetCurrentABGroupIndex(int fallback) {
  return TryParseABGroupIndex(GetCurrentABGroup()).value_or(fallback);
}

std::optional<int> SDKBundle::TryParseABGroupIndex(std::string_view group) {
  if (const auto whole = ParseInt(group)) return whole;
  // For "group_12" the last non-digit is at index 5, so parsing starts at 6 and reads "12". If the
  // text is all digits or empty, the search returns npos, and adding 1 wraps to 0, which keeps
  // substr in range.
  return ParseInt(group.substr(group.find_last_not_of("0123456789") + 1));
}

bool SDKBundle::IsABInitialized() {
  if (IsRemoteBuildConfigEnabled()) return ABManager::Instance().IsInitialized();
  // Local mode has something to wait for only when manual builds are configured. The saved suffix
  // is checked, not the effective one, so forcing a test group does not make this true.
  const bool needsSuffix = IsLocalBuildConfigEnabled() && !SDKSettings().manualBuilds.empty();
  return !needsSuffix || !GetBuildSuffix().empty();
}

Event<>& SDKBundle::OnBeforeGameAnalyticsInitialize() {
  return Global<Hooks>().beforeGameAnalyticsInitialize;
}

void SDKBundle::BeforeGameAnalyticsInitialize() {
  // The first call fetches the event and the second raises it. With automatic build numbers nobody
  // is asked, and SetGABuildNumber ignores calls under the same setting, so a listener's number
  // counts only when this event is raised.
  if (!SDKSettings().enableAutoBuildNumber) OnBeforeGameAnalyticsInitialize()();
}

void SDKBundle::SetGABuildNumber(const std::string& build) {
  if (!SDKSettings().enableAutoBuildNumber) AnalyticsManager::SetGABuildNumber(build);
}

Event<>& SDKBundle::OnRemoteConfigUpdated() { return Global<Hooks>().remoteConfigUpdated; }

void SDKBundle::RemoteConfigUpdated() {
  // Listeners hear nothing unless remote build config is on, even if this is called.
  if (IsRemoteBuildConfigEnabled()) OnRemoteConfigUpdated()();
}

std::optional<std::string> SDKBundle::GetRemoteConfigJson(const std::string& key) {
  return ABManager::Instance().GetRemoteConfigJson(key);
}

std::optional<std::string> SDKBundle::GetTestForcedGroupOrNull() {
  return ABManager::GetTestOverrideGroupOrNull();
}

void SDKBundle::LoadLocalTestOverrides() { ABManager::Instance().LoadTestOverridesForLocalMode(); }

void SDKBundle::TestForceABGroup(const std::string& group) {
  if (AllowTestHook("TestForceABGroup")) ABManager::SetTestOverrideGroup(group);
}

void SDKBundle::TestClearForceABGroup() {
  if (AllowTestHook("TestClearForceABGroup")) ABManager::ClearTestOverrideGroup();
}

void SDKBundle::TestOverrideRemoteParam(const std::string& key, const std::string& value) {
  if (AllowTestHook("TestOverrideRemoteParam"))
    ABManager::Instance().SetTestOverrideParam(key, value);
}

void SDKBundle::TestClearOverrideParams() {
  if (AllowTestHook("TestClearOverrideParams")) ABManager::Instance().ClearTestOverrideParams();
}

void SDKBundle::TestSetFirstAppVersion(const std::string& version) {
  if (!AllowTestHook("TestSetFirstAppVersion")) return;
  ABManager::SetTestOverrideFirstVersion(version);
  kBundleLog.Warning("[AB][TEST] 已伪造首装版本: {}（下次启动生效）", version);
}

// Clears the saved draw as well as the overrides, since either alone would keep deciding the
// group. With manual builds in local mode, IsABInitialized is then false until a new suffix is
// stored.
void SDKBundle::TestResetAB() {
  if (!AllowTestHook("TestResetAB")) return;
  ABManager::ClearLocalData();
  ABManager::ClearTestOverrideGroup();
  ABManager::Instance().ClearTestOverrideParams();
  ABManager::ClearTestOverrideFirstVersion();
  SetBuildSuffix("");
  SetLocalABLastVersion("");
  kBundleLog.Warning("[AB][TEST] 已重置 AB 本地状态与所有 override");
}

std::string SDKBundle::TestGetABSnapshot() {
  if (!IsEnableDevMode()) return "[AB][TEST] 非 DevMode，快照不可用";
  // Outside local mode the manager describes its own decision. The local report shows the saved
  // suffix beside the effective group, so a forced group can be told from a drawn one: suffix "2"
  // with "5" forced shows both.
  if (!IsLocalBuildConfigEnabled()) return ABManager::Instance().GetDecisionSnapshot();
  return fmt::format(
      "===== AB Decision Snapshot (LocalAB) =====\n"
      "mode             : LocalAB\n"
      "buildSuffix(real): {}\n"
      "forcedGroup      : {}\n"
      "effectiveGroup   : {}\n"
      "localABLastVer   : {}\n"
      "fullBuildVersion : {}\n"
      "==========================================\n",
      GetBuildSuffix(), GetTestForcedGroupOrNull().value_or("(none)"), GetCurrentABGroup(),
      LocalABLastVersion(), GetFullBuildVersion());
}

}  // namespace millrace::Veltro
