#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/names.h"
#include "engine/math/color.h"

namespace millrace {
class Fields;
}

namespace millrace::Veltro {

BOOST_DEFINE_ENUM_CLASS(BuildNumberConfigSource, Local, Remote)

// Holds while fewer interstitials than the threshold have been shown in this run.
struct AdBehaviorCdStageConfig {
  void Describe(Fields& field);

  int triggerThreshold = 0;  // Negative for the last stage.
  float cdMultiplier = 1;
};

// How much longer players within a range of ad scores wait between interstitials.
struct AdBehaviorScoreTierConfig {
  void Describe(Fields& field);

  std::string tierName;
  int minScore = 0;
  int maxScore = 0;  // Negative for no upper bound.
  float cdMultiplier = 1;
  std::vector<AdBehaviorCdStageConfig> stagedMultipliers;  // Where given, these count instead.
};

// All configuration of the services. No key has a default here: keys belong in the settings file.
struct SDKBundleSettings {
  static constexpr std::string_view SETTING_RESOURCES_PATH = "SDKBundle/Settings";

  // The one copy of this run; null when there is no such file. Throws ContentError for a bad one.
  static SDKBundleSettings* Load();

  void Describe(Fields& field);
  // Fills the empty tier tables, and replaces ad-score numbers that are not positive.
  void EnsureAdBehaviorScoreDefaults();

  bool enableFPS = false;
  bool enableDevMode = false;
  bool enableIOSUmpAttConsentGate = false;

  // The build version, and with it the A/B group.
  bool enableAutoBuildNumber = true;
  BuildNumberConfigSource buildNumberConfigSource = BuildNumberConfigSource::Local;
  std::vector<std::string> manualBuilds;

  // Ads. Times are seconds.
  std::string maxSDKKey;
  std::string androidRewardAdUnitID;
  std::string androidInterstitialAdUnitID;
  std::string androidBannerAdUnitID;
  bool enableOpenIntervalTime = true;
  float firstOpenInterstitialIntervalTime = 60;
  float OpenInterstitialIntervalTime = 60;
  float interstitialIntervalTime = 60;
  bool enableAndroidInterstitialAsReward = true;
  bool enableIronSourceAdQuality = false;
  std::string IronSourceAdQualityKey;

  // The banner.
  bool enableBanner = false;
  bool enableIOSBanner = false;
  Color bannerBGColor;
  float canvasDesignWidth = 750;
  float canvasDesignHeight = 1334;
  float canvasMatchWidthOrHeight = 0;

  // App events and attribution.
  std::string facebookAppId;
  std::string SingularAPIkey;
  std::string SingularSecretkey;
  std::string DefaultAppsFlyerDevKey;
  bool enableAppsFlyerDevKeyOverride = false;
  std::string appsFlyerDevKey;
  std::string appsFlyerIosAppId;
  bool enableAppsFlyerDebug = false;

  // The business SDK.
  bool enableAndroidTikTokIaaSdk = false;
  std::string androidTikTokAppSecret;
  std::string androidTikTokAppId;
  std::string androidTikTokTTAppId;
  bool enableAndroidTikTokDebugMode = false;
  bool enableAndroidTikTokAutoIapTrack = false;

  // The ad-behaviour score.
  bool enableAndroidAdBehaviorScoreTiering = false;
  int livingDaysAdScoreCalculateDays = 10;
  int livingDaysAdActionRecordMaxCount = 20;
  int livingDaysAdActionRecordMinCount = 6;
  int adCompletedRecordCount = 20;
  float highToleranceAdCompletedRate = 1;
  float lowToleranceCdMultiplier = 1.2f;
  float adBehaviorMaxCdMultiplier = 3;
  float adBehaviorFinalMaxCdMultiplier = 3.6f;
  std::vector<AdBehaviorScoreTierConfig> iosAdBehaviorScoreTierConfigs;
  std::vector<AdBehaviorScoreTierConfig> androidAdBehaviorScoreTierConfigs;
};

}  // namespace millrace::Veltro
