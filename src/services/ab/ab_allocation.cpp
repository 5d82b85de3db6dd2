/*
 * Decides a device's A/B group from the parsed document and the group it had before. AllocateGroup
 * checks the default condition first, then either keeps the earlier group or lets the device try
 * to enter one, by a bucket against the user ratio and a weighted draw among the groups. Both
 * draws come from the device id, or from chance in developer mode. AssignGroup then merges the
 * parameters.
 */
#include "services/ab/ab_allocation.h"

#include <md5.h>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "engine/store/prefs.h"
#include "services/ab/ab_test_overrides.h"
#include "services/core/random_draw.h"
#include "services/core/stored.h"
#include "services/core/versions.h"
#include "services/sdk/device_sdk.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr char kNilDeviceId[] = "00000000-0000-0000-0000-000000000000";

bool CheckCondition(const ABCondition& condition) {
  const auto& [min, max] = condition.first_app_version;
  // An unknown version, given as an empty text, passes whatever range is set.
  if (const std::string version = ABTestOverrides::EffectiveFirstAppVersion(); !version.empty()) {
    if (!min.empty() && CompareVersion(version, min) < 0) return false;
    if (!max.empty() && CompareVersion(version, max) > 0) return false;
  }
  if (!condition.country.empty() || !condition.media_source.empty()) {
    kABLog.Warning("[AB] condition.country / media_source 暂未接入数据源，配置被忽略（永远放行）");
  }
  return true;
}

std::int64_t DeviceBucket() {
  if (!SDKBundle::IsEnableDevMode()) return GetStableBucket(DeviceId(), kDeviceBuckets);
  const std::int64_t bucket = DrawBelow(kDeviceBuckets);
  kABLog.Info("[AB] 测试模式：使用真随机分桶，bucket={}", bucket);
  return bucket;
}

std::int64_t GroupDraw(std::int64_t totalWeight) {
  // The suffix makes this draw independent of the entry bucket. With the bare id, a ratio of 10
  // and a total weight of 100, the devices let in would have draws 0 to 9 only, and groups further
  // down could not be reached.
  if (!SDKBundle::IsEnableDevMode()) return GetStableBucket(DeviceId() + "_group", totalWeight);
  const std::int64_t draw = DrawBelow(totalWeight);
  kABLog.Info("[AB] 测试模式：使用真随机选组，randomValue={}, totalWeight={}", draw, totalWeight);
  return draw;
}

// Lays the weights end to end in document order and takes the first running sum above the draw.
// Weights 30 and 70 give sums 30 and 100, so draw 29 picks the first group and draw 30 the second.
// Reordering the groups therefore moves devices between them. A group of weight 0 adds nothing to
// the sum and is not picked by a draw.
std::optional<std::string> SelectABGroup(const ABConfig& config) {
  std::vector<std::pair<std::string, std::int64_t>> runningSums;
  std::int64_t total = 0;
  for (const auto& [name, group] : config.ab_groups) {
    if (CheckCondition(group.condition)) runningSums.emplace_back(name, total += group.ab_weight);
  }
  if (total == 0) return std::nullopt;
  if (total < 0) return runningSums.front().first;
  // The draw is below the total, which is also the last sum, so the search below finds a group and
  // may be dereferenced.
  const std::int64_t draw = GroupDraw(total);
  return std::ranges::find_if(runningSums, [draw](const auto& sum) { return sum.second > draw; })
      ->first;
}

// The user ratio is not looked at here, so lowering it does not put out devices that already have
// a group.
std::optional<std::string> KeepGroup(const ABConfig& config, const std::string& group) {
  const auto found = config.ab_groups.find(group);
  if (found == config.ab_groups.end() || !CheckCondition(found->second.condition)) {
    kABLog.Info("[AB] 原分组 {} 已不存在或 condition 不再满足，切回default", group);
    return std::nullopt;
  }
  kABLog.Info("[AB] 保持原分组: {}（condition 复校通过），更新参数", group);
  return group;
}

std::optional<std::string> EnterGroup(const ABConfig& config) {
  const int ratio = config.default_config->ab_user_ratio;
  if (ratio == 0) {
    kABLog.Info("[AB] 新用户不进入AB (ratio=0)");
    return std::nullopt;
  }
  // Buckets run from 0 to 99, so a ratio of 20 admits 0 to 19 and a ratio of 100 admits them all.
  if (const std::int64_t bucket = DeviceBucket(); bucket >= ratio) {
    kABLog.Info("[AB] 未进入AB: bucket={}, ratio={}", bucket, ratio);
    return std::nullopt;
  }
  const auto group = SelectABGroup(config);
  if (group) {
    kABLog.Info("[AB] 进入AB组: {}", *group);
  } else {
    kABLog.Info("[AB] AB组为空，fallback到default");
  }
  return group;
}

}  // namespace

ABAssignment AllocateGroup(const ABConfig& config, const std::string& cachedGroup) {
  if (!config.default_config) throw std::invalid_argument("the document has no default_config");
  std::optional<std::string> group;
  // Comes before the cached group is considered, so a device that fails this condition loses the
  // group it had.
  if (!CheckCondition(config.default_config->condition)) {
    kABLog.Info("[AB] 不满足 default_config.condition，进 default");
  } else if (cachedGroup.empty() || cachedGroup == kDefaultGroup) {
    // A device in the default group tries again at each allocation. With hashed buckets, raising
    // the ratio from 10 to 20 lets in buckets 10 to 19 while the earlier ones stay admitted.
    group = EnterGroup(config);
  } else {
    group = KeepGroup(config, cachedGroup);
  }
  return group ? AssignGroup(config, *group)
               : ABAssignment{.params = config.default_config->params};
}

ABAssignment AssignGroup(const ABConfig& config, const std::string& group) {
  ABAssignment assignment{group, config.default_config.value_or(DefaultConfig{}).params};
  if (const auto found = config.ab_groups.find(group); found != config.ab_groups.end()) {
    // Overwrites by name, so a default parameter that the group does not mention survives. An
    // unknown group gets the defaults alone but keeps its name.
    for (const auto& [name, value] : found->second.params) assignment.params[name] = value;
  }
  return assignment;
}

std::string DeviceId() {
  std::string id = Sdk<DeviceSdk>().UniqueId();
  // An all-zero id counts as missing; otherwise the devices that report it would share one bucket.
  if (!id.empty() && id != kNilDeviceId) return id;
  if (Prefs::HasKey(KEY_CUSTOM_DEVICE_ID)) {
    id = Prefs::GetString(KEY_CUSTOM_DEVICE_ID);
    kABLog.Info("[AB] 使用缓存的自定义设备ID: {}", id);
    return id;
  }
  id = to_string(boost::uuids::random_generator()());
  // Stored before it is used, so that the next start finds the same id and hence the same bucket.
  StoreDurably(KEY_CUSTOM_DEVICE_ID, id);
  kABLog.Warning("[AB] 系统设备ID获取失败，已生成自定义ID: {}", id);
  return id;
}

// MD5 only spreads the devices evenly; nothing here has to stay secret.
std::int64_t GetStableBucket(const std::string& seed, std::int64_t count) {
  MD5_CTX context;
  std::uint8_t digest[MD5_DIGEST_LENGTH];
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
  MD5Final(digest, &context);

  // Reads the first four digest bytes, lowest first: 1, 2, 0, 0 give 1 + 2 * 256 = 513, which is
  // bucket 13 of 100. Four bytes in a 64-bit integer cannot turn negative, so neither can the
  // remainder. A count of 0 or less skips the division and returns the whole number.
  std::int64_t littleEndian = 0;
  for (int i = 3; i >= 0; --i) littleEndian = littleEndian << 8 | digest[i];
  return count > 0 ? littleEndian % count : littleEndian;
}

}  // namespace millrace::Veltro
