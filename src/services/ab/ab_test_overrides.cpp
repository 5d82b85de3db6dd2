/*
 * Keeps a developer's overrides in the preferences and reads them back through ActiveOverride,
 * which yields nothing outside developer mode. Group and first version are read from the store on
 * each call. Parameters are looked up in testOverrideParams_ instead, which is filled by
 * LoadTestOverridesForLocalMode or by setting a parameter, so stored ones are found only after one
 * of these has run.
 */
#include "services/ab/ab_test_overrides.h"

#include "engine/store/prefs.h"
#include "services/core/stored.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr char KEY_TEST_OVERRIDE_GROUP[] = "AB_TEST_OVERRIDE_GROUP";
constexpr char KEY_TEST_OVERRIDE_PARAMS[] = "AB_TEST_OVERRIDE_PARAMS";
constexpr char KEY_TEST_OVERRIDE_FIRST_VERSION[] = "AB_TEST_OVERRIDE_FIRST_VERSION";

std::optional<std::string> ActiveOverride(std::string_view key) {
  std::string text = Prefs::GetString(key);
  if (text.empty() || !SDKBundle::IsEnableDevMode()) return std::nullopt;
  return text;
}

// A text that cannot be read is logged after `errorPrefix`, and gives none.
TextMap ParseOverrides(const std::string& json, std::string_view errorPrefix) {
  TextMap overrides;
  if (!json.empty()) kABLog.Try(errorPrefix, [&] { overrides = ParseTextMap(json); });
  return overrides;
}

}  // namespace

void ABTestOverrides::SetTestOverrideGroup(const std::string& group) {
  if (group.empty()) return ClearTestOverrideGroup();
  StoreDurably(KEY_TEST_OVERRIDE_GROUP, group);
  kABLog.Warning("[AB][TEST] 已设置强制进组: {}（下次启动/Initialize 生效）", group);
}

void ABTestOverrides::ClearTestOverrideGroup() {
  ForgetDurably(KEY_TEST_OVERRIDE_GROUP);
  kABLog.Warning("[AB][TEST] 已清除强制进组 override");
}

std::optional<std::string> ABTestOverrides::GetTestOverrideGroupOrNull() {
  return ActiveOverride(KEY_TEST_OVERRIDE_GROUP);
}

void ABTestOverrides::SetTestOverrideFirstVersion(const std::string& version) {
  if (version.empty()) return ClearTestOverrideFirstVersion();
  StoreDurably(KEY_TEST_OVERRIDE_FIRST_VERSION, version);
  kABLog.Warning("[AB][TEST] 已设置首装版本覆盖: {}（下次启动/Initialize 生效）", version);
}

void ABTestOverrides::ClearTestOverrideFirstVersion() {
  ForgetDurably(KEY_TEST_OVERRIDE_FIRST_VERSION);
  kABLog.Warning("[AB][TEST] 已清除首装版本覆盖");
}

std::string ABTestOverrides::EffectiveFirstAppVersion() {
  // The argument of value_or is evaluated in any case, so GetFirstAppVersion is called even while
  // an override is active.
  return ActiveOverride(KEY_TEST_OVERRIDE_FIRST_VERSION).value_or(SDKBundle::GetFirstAppVersion());
}

void ABTestOverrides::SetTestOverrideParam(const std::string& key, const std::string& value) {
  if (key.empty()) return;
  // The map is reread first because the whole of it is written back below: if it had not been
  // loaded in this run, setting "b" would erase a stored "a". A stored text that cannot be parsed
  // counts as empty and is overwritten.
  testOverrideParams_ = ParseOverrides(StoredTestOverrideParams(), "[AB][TEST] 读取参数覆盖失败: ");
  testOverrideParams_[key] = value;
  StoreDurably(KEY_TEST_OVERRIDE_PARAMS, Serialize(testOverrideParams_));
  kABLog.Warning("[AB][TEST] 已设置参数覆盖: {}={}", key, value);
}

void ABTestOverrides::ClearTestOverrideParams() {
  ForgetDurably(KEY_TEST_OVERRIDE_PARAMS);
  testOverrideParams_.clear();
  kABLog.Warning("[AB][TEST] 已清除所有参数覆盖");
}

void ABTestOverrides::LoadTestOverridesForLocalMode() {
  const std::string json = ActiveOverride(KEY_TEST_OVERRIDE_PARAMS).value_or("");
  // The assignment replaces the whole map, so nothing from an earlier load is left over. The
  // stored text stays as it is, and a later load in developer mode finds it again.
  testOverrideParams_ = ParseOverrides(json, "[AB][TEST] 参数覆盖解析失败: ");
  if (!testOverrideParams_.empty()) kABLog.Warning("[AB][TEST] 参数级覆盖生效: {}", json);
}

std::optional<std::string> ABTestOverrides::FindTestOverrideParam(const std::string& key) const {
  const auto found = testOverrideParams_.find(key);
  if (found == testOverrideParams_.end()) return std::nullopt;
  return found->second;
}

std::string ABTestOverrides::StoredTestOverrideParams() {
  return Prefs::GetString(KEY_TEST_OVERRIDE_PARAMS);
}

}  // namespace millrace::Veltro
