/*
 * Picks the suffix that serves as the local group and sends version plus suffix to analytics as
 * the build. A forced test group takes the place of the suffix and leaves the stored draw alone.
 * Otherwise ChooseSuffix keeps the stored suffix as long as the version is the one it was drawn
 * for. DrawSuffix indexes manualBuilds, so the check for an empty list has to come before it.
 */
#include "services/ab/local_build_suffix.h"

#include "services/core/random_draw.h"
#include "services/core/zq_log.h"
#include "services/sdk/device_sdk.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr const TaggedLog& kLog = kBundleLog;

// A blank entry stands for its own number.
std::string DrawSuffix(const std::string& version) {
  const std::vector<std::string>& builds = SDKBundle::SDKSettings().manualBuilds;
  const std::int64_t index = DrawBelow(std::ssize(builds));
  std::string suffix(Trim(builds[index]));
  // A blank first entry gives "01", a blank twelfth "12".
  if (suffix.empty()) suffix = fmt::format("{:02}", index + 1);
  SDKBundle::SetBuildSuffix(suffix);
  SDKBundle::SetLocalABLastVersion(version);
  return suffix;
}

std::string ChooseSuffix(const std::string& version) {
  std::string suffix(Trim(SDKBundle::GetBuildSuffix()));
  std::string drawnFor = SDKBundle::LocalABLastVersion();
  // With no version on record the suffix counts as drawn for the first installed one: if that was
  // 1.0, it is kept on 1.0 and drawn anew on 1.1.
  if (drawnFor.empty()) drawnFor = SDKBundle::GetFirstAppVersion();

  if (suffix.empty()) {
    suffix = DrawSuffix(version);
    kLog.Info("首次启动，随机选择后缀: {}", suffix);
  } else if (drawnFor == version) {
    // Records the version in case it was only inferred above.
    SDKBundle::SetLocalABLastVersion(version);
    kLog.Info("使用已保存的后缀: {}", suffix);
  } else {
    kLog.Info("检测到版本更新 ({} -> {})，重新分配后缀", drawnFor, version);
    suffix = DrawSuffix(version);
    kLog.Info("版本更新后的新后缀: {}", suffix);
  }
  return suffix;
}

bool Report(const std::string& build, std::string_view errorPrefix) {
  return kLog.Try(errorPrefix, [&] { Sdk<ProductAnalyticsSdk>().SetBuild(build); });
}

}  // namespace

void ApplyLocalBuildSuffix() {
  if (!SDKBundle::IsLocalBuildConfigEnabled()) return kLog.Info("跳过手动设置");
  const std::string version = ApplicationVersion();
  if (SDKBundle::SDKSettings().manualBuilds.empty()) {
    kLog.Error("错误：manualBuilds 数组为空！使用默认版本号");
    Report(version, "上报失败: ");
    return;
  }

  // In the editor a suffix is still drawn and stored, but not reported.
  const bool reports = !Sdk<DeviceSdk>().IsEditor();
  SDKBundle::LoadLocalTestOverrides();
  if (const auto forced = SDKBundle::GetTestForcedGroupOrNull()) {
    kLog.Warning("[AB][TEST] LocalAB 强制进组: {}, GA上报: {}", *forced, version + *forced);
    if (reports) Report(version + *forced, "强制进组上报失败: ");
    return;
  }

  const std::string suffix = ChooseSuffix(version);
  const std::string build = version + suffix;
  kLog.Info("Local AB分组: {}, GA上报版本: {}", suffix, build);
  if (reports && Report(build, "上报失败: ")) kLog.Info("已上报GA版本号: {}", build);
}

}  // namespace millrace::Veltro
