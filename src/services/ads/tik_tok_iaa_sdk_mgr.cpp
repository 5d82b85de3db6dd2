/*
 * Starts the business SDK at most once at a time and sends it the revenue of ads. Two shared flags
 * steer this: initRequested bars a second start, and isInitialized lets revenue through. The
 * outcome of a start comes back through callbacks, and a failure clears both flags so that a later
 * Init can try again.
 */
#include "services/ads/tik_tok_iaa_sdk_mgr.h"

#include "engine/core/host.h"
#include "services/ads/ad_revenue.h"
#include "services/core/error_text.h"
#include "services/core/main_thread_dispatcher.h"
#include "services/core/zq_log.h"
#include "services/sdk/business_sdk.h"
#include "services/sdk/sdk.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{"[TikTokIaaSdk]"};

std::string GetExceptionMessage(const std::exception& error) {
  const auto inner = InnerMessage(error);
  return inner ? fmt::format("{} | inner: {}", error.what(), *inner) : error.what();
}

EventProperties RevenueProperties(const std::string& adUnitId, const AdInfo& info) {
  EventProperties properties;
  const auto put = [&](const char* key, const std::string& text) {
    // An empty text leaves its key out altogether instead of sending a blank value.
    if (!text.empty()) properties.emplace_back(key, text);
  };
  // An unknown revenue is left out too, but the rest of the impression is still reported.
  if (IsKnownRevenue(info.revenue)) properties.emplace_back("revenue", info.revenue);
  put("network_name", info.networkName);
  // The caller's ad unit wins, and the one in info fills in when that is empty.
  put("ad_unit_id", adUnitId.empty() ? info.adUnitIdentifier : adUnitId);
  put("ad_format", info.adFormat);
  put("placement", info.placement);
  put("network_placement", info.networkPlacement);
  put("device_ad_mediation_platform", "applovin_max_sdk");
  put("revenue_precision", info.revenuePrecision);
  put("country_code", TryGetCountryCode());
  return properties;
}

}  // namespace

void TikTokIaaSdkMgr::Init() {
  if (Host::Get().platform == PlatformKind::IOS) return;
  if (flags_->initRequested || !SDKBundle::EnableAndroidTikTokIaaSdk()) return;

  const BusinessSdk::Config config{.appSecret = SDKBundle::GetAndroidTikTokAppSecret(),
                                   .appId = SDKBundle::GetAndroidTikTokAppId(),
                                   .platformAppId = SDKBundle::GetAndroidTikTokTTAppId(),
                                   .debug = SDKBundle::EnableAndroidTikTokDebugMode(),
                                   .autoIapTrack = SDKBundle::EnableAndroidTikTokAutoIapTrack()};
  // This returns before initRequested is set, so Init can be called again once the settings are
  // filled in.
  if (config.appSecret.empty() || config.appId.empty() || config.platformAppId.empty()) {
    return kLog.Error("Init skipped: App Secret, App ID or TikTok App ID is empty.");
  }

  // Only the logging is wrapped for the main thread. The flags are atomic and change right where
  // the SDK calls back.
  const auto logInfo = MainThreadDispatcher::Wrap([] { kLog.Info("Init success."); });
  const auto logError = MainThreadDispatcher::Wrap(
      [](const std::string& problem) { kLog.Error("Init failed: {}", problem); });
  // Captures the shared pointer and not this, so the flags outlive the manager for as long as the
  // SDK keeps the callback.
  const auto succeed = [flags = flags_, logInfo] {
    flags->isInitialized = true;
    logInfo();
  };
  const auto fail = [flags = flags_, logError](const std::string& problem) {
    flags->isInitialized = false;
    flags->initRequested = false;
    logError(problem);
  };

  // Set before the call, because a failure may be reported while Initialize is still running.
  // Setting it afterwards would undo the reset in fail and block another try.
  flags_->initRequested = true;
  try {
    Sdk<BusinessSdk>().Initialize(config, succeed, [fail](int code, const std::string& message) {
      fail(fmt::format("{}_{}", code, message));
    });
    kLog.Info("Init requested.");
  } catch (const std::exception& error) {
    // An exception takes the same path as a reported failure, so initRequested is cleared here
    // too.
    fail(GetExceptionMessage(error));
  }
}

void TikTokIaaSdkMgr::TrackMaxAdRevenue(const std::string& adUnitId, const AdInfo& info) {
  if (!flags_->isInitialized) return;
  try {
    Sdk<BusinessSdk>().TrackAdRevenue(RevenueProperties(adUnitId, info));
  } catch (const std::exception& error) {
    kLog.Error("TrackAdRevenue failed: {}", GetExceptionMessage(error));
  }
}

}  // namespace millrace::Veltro
