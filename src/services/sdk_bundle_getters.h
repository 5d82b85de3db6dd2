/*
 * Gives the rest of the program read-only, static access to the services' settings. Each getter
 * goes through SDKSettings(), which loads and completes the settings on its first call, so no
 * set-up call has to come before. Text is handed out as a copy, while the tier tables are
 * references into the shared settings object. Most getters return a field unchanged; those defined
 * in the source file trim text, check the platform or combine several fields.
 */
#pragma once

#include <string>
#include <vector>

#include "services/sdk_bundle_settings.h"

namespace millrace::Veltro {

// The half of SDKBundle that serves the settings. Where the file has a value for each platform,
// the Android one is served.
class SDKBundleGetters {
 public:
  using Tiers = std::vector<AdBehaviorScoreTierConfig>;

  // The defaults when there is no settings file; the services root is what insists on one.
  static const SDKBundleSettings& SDKSettings();

  static bool IsEnableDevMode() { return SDKSettings().enableDevMode; }
  // Never off iOS.
  static bool IsIOSUmpATTConsentGateEnabled();
  // This and the local check are both false while build numbers are automatic; otherwise the
  // configured source decides which one is true.
  static bool IsRemoteBuildConfigEnabled();
  static bool IsLocalBuildConfigEnabled();

  // --- Ads ---
  static bool IsEnableAdReview() { return false; }
  static std::string GetSDKKey() { return SDKSettings().maxSDKKey; }
  // No platform check is made for the ad unit IDs. The iOS ones may stand in the settings file,
  // but the settings structure has no member for them.
  static std::string GetRewardUnitID() { return SDKSettings().androidRewardAdUnitID; }
  static std::string GetInterUnitID() { return SDKSettings().androidInterstitialAdUnitID; }
  static std::string GetBannerUnitID() { return SDKSettings().androidBannerAdUnitID; }
  static bool IsEnableOpenIntervalTime() { return SDKSettings().enableOpenIntervalTime; }
  static float GetFirstOpenInterIntervalTime() {
    return SDKSettings().firstOpenInterstitialIntervalTime;
  }
  static float GetOpenInterIntervalTime() { return SDKSettings().OpenInterstitialIntervalTime; }
  // Reads the same field as GetAdBehaviorBaseInterstitialIntervalTime, so changing that setting
  // moves both the plain interval and the base of the ad-behaviour score.
  static float GetInterIntervalTime() { return SDKSettings().interstitialIntervalTime; }
  static bool IsEnableInterstitialAsReward() {
    return SDKSettings().enableAndroidInterstitialAsReward;
  }
  static bool EnableIronSourceAdQuality() { return SDKSettings().enableIronSourceAdQuality; }
  static std::string GetIronSourceAdQualityKey() { return SDKSettings().IronSourceAdQualityKey; }

  // --- The banner ---
  static bool IsEnableAndroidBannerAd() { return SDKSettings().enableBanner; }
  // The two banner switches are independent fields and neither getter looks at the platform, so
  // the caller has to ask for the right one.
  static bool IsEnableIOSBannerAd() { return SDKSettings().enableIOSBanner; }
  static Color GetBannerBGColor() { return SDKSettings().bannerBGColor; }
  static float GetCanvasDesignWidth() { return SDKSettings().canvasDesignWidth; }
  static float GetCanvasDesignHeight() { return SDKSettings().canvasDesignHeight; }
  static float GetCanvasMatchWidthOrHeight() { return SDKSettings().canvasMatchWidthOrHeight; }

  // --- The ad-behaviour score ---
  static bool IsEnableAdBehaviorScoreTiering() {
    return SDKSettings().enableAndroidAdBehaviorScoreTiering;
  }
  static float GetAdBehaviorBaseInterstitialIntervalTime() {
    return SDKSettings().interstitialIntervalTime;
  }
  // Positive after loading, as are the other counts here and the three multipliers: a 0 in the
  // file is replaced by the built-in value, here 10.
  static int GetLivingDaysAdScoreCalculateDays() {
    return SDKSettings().livingDaysAdScoreCalculateDays;
  }
  static int GetLivingDaysAdActionRecordMaxCount() {
    return SDKSettings().livingDaysAdActionRecordMaxCount;
  }
  static int GetLivingDaysAdActionRecordMinCount() {
    return SDKSettings().livingDaysAdActionRecordMinCount;
  }
  static int GetAdCompletedRecordCount() { return SDKSettings().adCompletedRecordCount; }
  // Served just as it was read; the step that replaces numbers that are not positive does not
  // cover this rate.
  static float GetHighToleranceAdCompletedRate() {
    return SDKSettings().highToleranceAdCompletedRate;
  }
  static float GetLowToleranceCdMultiplier() { return SDKSettings().lowToleranceCdMultiplier; }
  static float GetAdBehaviorMaxCdMultiplier() { return SDKSettings().adBehaviorMaxCdMultiplier; }
  static float GetAdBehaviorFinalMaxCdMultiplier() {
    return SDKSettings().adBehaviorFinalMaxCdMultiplier;
  }
  // A table left empty in the file is served as the four built-in tiers. The reference points into
  // the shared settings, so there is no copy to keep up to date.
  static const Tiers& GetIOSAdBehaviorScoreTierConfigs() {
    return SDKSettings().iosAdBehaviorScoreTierConfigs;
  }
  static const Tiers& GetAndroidAdBehaviorScoreTierConfigs() {
    return SDKSettings().androidAdBehaviorScoreTierConfigs;
  }
  // Gives the Android table on iOS too; a caller that wants the iOS tiers has to ask for them by
  // name.
  static const Tiers& GetPlatformAdBehaviorScoreTierConfigs() {
    return SDKSettings().androidAdBehaviorScoreTierConfigs;
  }

  // --- App events and attribution ---
  static std::string GetFacebookID() { return SDKSettings().facebookAppId; }
  static std::string GetSingularAPIKey() { return SDKSettings().SingularAPIkey; }
  static std::string GetSingularSecretkey() { return SDKSettings().SingularSecretkey; }
  static bool EnableAppsFlyerDebug() { return SDKSettings().enableAppsFlyerDebug; }
  // The override where it is switched on and not blank.
  static std::string GetAppsFlyerDevKey();
  // Without a leading "id".
  static std::string GetAppsFlyerIosAppId();

  // --- The business SDK ---
  static bool EnableAndroidTikTokIaaSdk() { return SDKSettings().enableAndroidTikTokIaaSdk; }
  static bool EnableAndroidTikTokDebugMode() { return SDKSettings().enableAndroidTikTokDebugMode; }
  static bool EnableAndroidTikTokAutoIapTrack() {
    return SDKSettings().enableAndroidTikTokAutoIapTrack;
  }
  // Trimmed, like the two IDs below, so blanks pasted around a value in the settings file do not
  // reach the SDK. The plain string getters above hand out their text untrimmed.
  static std::string GetAndroidTikTokAppSecret();
  static std::string GetAndroidTikTokAppId();
  static std::string GetAndroidTikTokTTAppId();
};

}  // namespace millrace::Veltro
