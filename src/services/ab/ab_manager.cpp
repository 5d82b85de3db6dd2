/*
 * Runs the A/B decision at startup and publishes its result. Initialize either forces a test group
 * or fetches the remote document; OnDocument turns the answer into a new assignment, the stored
 * one or the plain default. These ways all end in CompleteInitialization, which reports the build
 * and the exposure, announces the new configuration and calls the caller back. The assignment
 * lives in current_ and, as a group and a JSON text, in Prefs, where the next start finds it.
 */
#include "services/ab/ab_manager.h"

#include <boost/core/demangle.hpp>

#include "engine/core/host.h"
#include "engine/store/prefs.h"
#include "services/ab/firebase_remote_config_provider.h"
#include "services/analytics/firebase_mgr.h"
#include "services/sdk/device_sdk.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr char KEY_AB_GROUP[] = "AB_GROUP";
constexpr char KEY_AB_PARAMS_JSON[] = "AB_PARAMS_JSON";
constexpr char DEFAULT_ANDROID_REMOTE_CONFIG_KEY[] = "ab_config_android_v2";
constexpr char DEFAULT_IOS_REMOTE_CONFIG_KEY[] = "ab_config_iOS_v2";
constexpr char kGroupProperty[] = "ab_group";

bool IsDefault(const std::string& group) { return group.empty() || group == kDefaultGroup; }

void ReportBuild(const std::string& version) {
  const bool reported = kABLog.Try("[AB] 设置GameAnalytics版本号失败: ", [&] {
    Sdk<ProductAnalyticsSdk>().SetBuild(version);
    kABLog.Info("[AB] GameAnalytics版本号已设置: {}", version);
  });
  // The plain application version is a second attempt, made when setting the first one failed; if
  // it fails too, that is logged and startup goes on.
  if (reported) return;
  kABLog.Try("[AB] 保底版本号设置也失败: ", [] {
    Sdk<ProductAnalyticsSdk>().SetBuild(ApplicationVersion());
    kABLog.Info("[AB] 使用保底版本号: {}", ApplicationVersion());
  });
}

void ReportExposure(const std::string& group) {
  if (IsDefault(group)) {
    // Clears the property, so that a device that has dropped out of a group is no longer counted
    // under it.
    FirebaseMgr::Instance().SetUserProperty(kGroupProperty, std::nullopt);
    return kABLog.Info("[AB] 回落 default，已复位 ab_group User Property");
  }
  SDKBundle::TrackFirebaseCustomEvent("ab_exposure", kGroupProperty, group);
  FirebaseMgr::Instance().SetUserProperty(kGroupProperty, group);
  kABLog.Info("[AB] 曝光上报: ab_group={}", group);
}

ABAssignment ForcedAssignment(const std::optional<std::string>& document,
                              const std::string& group) {
  // A missing document and an empty one are treated alike.
  if (document.value_or("").empty()) {
    kABLog.Warning("[AB][TEST] 强制进组拉取配置失败，用空 params");
    return {group};
  }
  try {
    const ABConfig config = ParseABConfig(*document);
    if (!config.ab_groups.contains(group)) {
      kABLog.Warning("[AB][TEST] 强制组 {} 在远程配置中不存在，仅用 default params", group);
    }
    return AssignGroup(config, group);
  } catch (const std::exception& error) {
    kABLog.Error("[AB][TEST] 强制进组解析配置失败: {}，用空 params", error.what());
    // The forced group's name is kept even when the document cannot be read, so a tester still
    // appears in that group, only without parameters.
    return {group};
  }
}

}  // namespace

void ABManager::Initialize(const std::string& configKey, Done done) {
  // The callback and the key are set before the fetch starts, because the fetch and its completion
  // read them. The key replaces one given earlier to SetConfigKey.
  onInitCompleteCallback_ = std::move(done);
  currentConfigKey_ = configKey;
  LoadTestOverridesForLocalMode();
  if (const auto forced = GetTestOverrideGroupOrNull()) {
    kABLog.Warning("[AB][TEST] 强制进组 override 生效: {}，跳过常规分组决策", *forced);
    FetchConfigForTestOverride(*forced);
  } else {
    FetchRemoteConfig();
  }
}

void ABManager::FetchRemoteConfig() {
  std::optional<std::string> cachedGroup;
  // Both entries have to be there; a group without its parameters does not count as a cache to
  // fall back on.
  if (Prefs::HasKey(KEY_AB_GROUP) && Prefs::HasKey(KEY_AB_PARAMS_JSON)) {
    cachedGroup = Prefs::GetString(KEY_AB_GROUP);
  }
  kABLog.Info("[AB] 开始获取RemoteConfig: {}, 有本地缓存: {}, 缓存分组: {}", currentConfigKey_,
              ToText(cachedGroup.has_value()), cachedGroup.value_or(""));
  // The lambda holds this object by pointer, so the manager has to outlive the fetch. The cached
  // group is copied in, as it was when the fetch began.
  Provider().FetchConfig(currentConfigKey_, [this, cachedGroup](const auto& document) {
    OnDocument(document, cachedGroup);
  });
}

void ABManager::OnDocument(const std::optional<std::string>& document,
                           const std::optional<std::string>& cachedGroup) {
  const bool fetched = document && !document->empty();
  std::optional<ABAssignment> assignment;
  if (fetched) {
    kABLog.Info("[AB] 获取到RemoteConfig: {}", *document);
    kABLog.Try("[AB] 解析RemoteConfig失败: ", [&] {
      // Stays empty if parsing or allocation throws, so a broken document takes the same fallbacks
      // below as a failed fetch.
      assignment = AllocateGroup(ParseABConfig(*document), cachedGroup.value_or(""));
    });
  }

  if (assignment) {
    SaveAndFinish(*assignment);
  } else if (cachedGroup) {
    kABLog.Info("[AB] {}，使用本地缓存", fetched ? "解析失败" : "远程获取失败");
    // Nothing is saved on this way, so the stored group and parameters remain as they were for the
    // next start.
    LoadLocalConfig();
    CompleteInitialization();
  } else {
    kABLog.Warning("[AB] Fallback到Default: {}", fetched ? "解析失败" : "获取配置失败");
    // The default group without parameters. Storing it does not shut the device out: AllocateGroup
    // treats a cached default like no cache, and the device may enter a group next time.
    SaveAndFinish({});
  }
}

void ABManager::FetchConfigForTestOverride(const std::string& group) {
  Provider().FetchConfig(currentConfigKey_, [this, group](const auto& document) {
    // A forced group is saved like an ordinary one. Once the override is gone, the next start
    // finds it as the cached group and keeps it if the document still offers it and the conditions
    // hold.
    SaveAndFinish(ForcedAssignment(document, group));
  });
}

void ABManager::LoadLocalConfig() {
  const std::string json = Prefs::GetString(KEY_AB_PARAMS_JSON, "{}");
  // The group is set before the parameters are parsed, so unreadable parameters leave the right
  // group with an empty set instead of ending startup.
  current_ = {Prefs::GetString(KEY_AB_GROUP, kDefaultGroup)};
  try {
    current_.params = ParseParams(json);
  } catch (const std::exception& error) {
    kABLog.Warning("[AB] The stored parameters cannot be read: {}", error.what());
  }
  kABLog.Info("[AB] 加载本地配置: Group={}, Params={}", current_.group, json);
}

void ABManager::SaveAndFinish(ABAssignment assignment) {
  // Replaced before completion, since the build version and the exposure are both taken from
  // current_.
  current_ = std::move(assignment);
  const std::string json = Serialize(current_.params);
  Prefs::SetString(KEY_AB_GROUP, current_.group);
  Prefs::SetString(KEY_AB_PARAMS_JSON, json);
  Prefs::Save();
  kABLog.Info("[AB] 分配完成: Group={}, Params={}", current_.group, json);
  CompleteInitialization();
}

void ABManager::CompleteInitialization() {
  // Set first, so that listeners of the update event and the callback already find the manager
  // initialized.
  isInitialized_ = true;
  const std::string version = ResolveGABuildVersion();
  if (version.empty()) kABLog.Warning("[AB] 版本号为空，使用保底版本: {}", ApplicationVersion());
  kABLog.Info("[AB] 设置GA版本号: {}, AB分组: {}", version, current_.group);
  ReportBuild(version);
  // The reports and the event are each guarded, so that an exception in one does not keep the
  // later steps, and above all the callback, from running.
  kABLog.Try("[AB] 曝光上报异常: ", [this] { ReportExposure(current_.group); });
  if (kABLog.Try("[AB] AB配置更新事件触发异常: ", SDKBundle::RemoteConfigUpdated)) {
    kABLog.Info("[AB] AB配置更新事件已触发");
  }
  // Passes true after a fallback as well; it says that startup has finished, not that the document
  // arrived.
  CallCopy(onInitCompleteCallback_, true);
}

std::string ABManager::BuildVersion() { return ApplicationVersion(); }

std::string ABManager::ResolveGABuildVersion() const {
  const std::string& group = current_.group;
  if (IsDefault(group)) return ApplicationVersion();
  // A group name with a dot stands as the whole build version; another one is appended. With
  // application version 1.4.0, group "1.4.7" gives 1.4.7 and group "B" gives 1.4.0B.
  return group.find('.') != group.npos ? group : ApplicationVersion() + group;
}

std::string ABManager::GetCurrentConfigKey() const {
  if (!currentConfigKey_.empty()) return currentConfigKey_;
  // Every platform other than iOS uses the Android key.
  return Host::Get().platform == PlatformKind::IOS ? DEFAULT_IOS_REMOTE_CONFIG_KEY
                                                   : DEFAULT_ANDROID_REMOTE_CONFIG_KEY;
}

void ABManager::SetConfigKey(const std::string& key) {
  if (key.empty()) return;
  currentConfigKey_ = key;
  kABLog.Info("[AB] 已设置配置Key: {}", key);
}

void ABManager::SetConfigProvider(std::unique_ptr<IRemoteConfigProvider> provider) {
  configProvider_ = std::move(provider);
  // Goes through Provider(), so passing null brings back the Firebase provider instead of leaving
  // none. The log below names the actual class behind the interface.
  const IRemoteConfigProvider& current = Provider();
  kABLog.Info("[AB] 已设置自定义配置提供者: {}", boost::core::demangle(typeid(current).name()));
}

IRemoteConfigProvider& ABManager::Provider() {
  // Made on first use, so a provider set before then takes its place without a Firebase one being
  // built.
  if (!configProvider_) {
    configProvider_ = std::make_unique<FirebaseRemoteConfigProvider>();
    kABLog.Info("[AB] 使用默认Firebase配置提供者");
  }
  return *configProvider_;
}

std::optional<std::string> ABManager::GetRemoteConfigJson(const std::string& key) {
  std::optional<std::string> text;
  // An exception from the provider is logged and leaves the result empty, so callers cannot tell
  // it from a key without a value.
  kABLog.Try("[AB] 获取远程配置失败: " + key + ", ",
             [&] { text = Provider().GetCachedConfig(key); });
  return text;
}

bool ABManager::HasRemoteConfig(const std::string& key) {
  bool has = false;
  kABLog.Try("[AB] 检查远程配置失败: " + key + ", ",
             [&] { has = Provider().HasCachedConfig(key); });
  return has;
}

void ABManager::ClearLocalData(bool clearDeviceId) {
  // Only the store is cleared; current_ keeps its group and parameters until the next assignment.
  // After that a device with an unchanged id and document is hashed into the same place again,
  // outside developer mode. Clearing the custom id as well can move a device that relies on it to
  // another bucket.
  Prefs::DeleteKey(KEY_AB_GROUP);
  Prefs::DeleteKey(KEY_AB_PARAMS_JSON);
  if (clearDeviceId) Prefs::DeleteKey(KEY_CUSTOM_DEVICE_ID);
  Prefs::Save();
  kABLog.Info("[AB] 本地数据已清除（{}自定义设备ID）", clearDeviceId ? "包括" : "保留");
}

std::string ABManager::GetDecisionSnapshot() const {
  const std::string overrides = StoredTestOverrideParams();
  // The bucket shown is the hashed one; in developer mode the decision used a random bucket, so
  // the two may differ. Asking for the device id can also create and store one, though this method
  // is const.
  std::string report = fmt::format(
      "===== AB Decision Snapshot =====\n"
      "initialized      : {}\n"
      "currentGroup     : {}\n"
      "configKey        : {}\n"
      "firstAppVersion  : {} (real: {})\n"
      "buildVersion     : {}\n"
      "deviceBucket(100): {}\n"
      "overrideGroup    : {}\n"
      "overrideParams   : {}\n"
      "params:\n",
      ToText(isInitialized_), current_.group, GetCurrentConfigKey(), EffectiveFirstAppVersion(),
      SDKBundle::GetFirstAppVersion(), ApplicationVersion(),
      GetStableBucket(DeviceId(), kDeviceBuckets), GetTestOverrideGroupOrNull().value_or("(none)"),
      overrides.empty() ? "(none)" : overrides);
  for (const auto& [name, value] : current_.params) {
    report += fmt::format("  {} = {}\n", name, ToText(ToScalar(value)));
  }
  return report + "================================\n";
}

}  // namespace millrace::Veltro
