/*
 * Reads the services' settings from a YAML resource into one copy for the run, and supplies values
 * for the ad-behaviour score where the file gives none that can be used. Load finds the resource
 * and has it read through the Describe methods, which tie each key to a member and descend into
 * the tiers and their stages. Load does not fill the gaps itself: EnsureAdBehaviorScoreDefaults is
 * a separate step, which the cache behind SDKBundleGetters runs on the loaded copy.
 */
#include "services/sdk_bundle_settings.h"

#include "engine/resources/fields.h"
#include "engine/resources/resources.h"

namespace millrace::Veltro {
namespace {

// A settings file may carry these for the tools of a phone build; the game reads none of them.
constexpr std::string_view kUnreadFields[] = {"gameAnalyticsAndroidGameKey",
                                              "gameAnalyticsAndroidSecretKey",
                                              "gameAnalyticsIosGameKey",
                                              "gameAnalyticsIosSecretKey",
                                              "clientToken",
                                              "enableMaxAdReview",
                                              "androidAdmobAppID",
                                              "iOSAdmobAppID",
                                              "iOSRewardAdUnitID",
                                              "iOSInterstitialAdUnitID",
                                              "iOSBannerAdUnitID",
                                              "enableIOSInterstitialAsReward",
                                              "enableMaxEventTracking",
                                              "EditorIdfa",
                                              "enableIOSAdBehaviorScoreTiering"};

}  // namespace

// The quoted names are the keys of the settings file. A member can be renamed freely, but changing
// a string changes the file format.
void AdBehaviorCdStageConfig::Describe(Fields& field) {
  field("triggerThreshold", triggerThreshold);
  field("cdMultiplier", cdMultiplier);
}

void AdBehaviorScoreTierConfig::Describe(Fields& field) {
  field("tierName", tierName);
  field("minScore", minScore);
  field("maxScore", maxScore);
  field("cdMultiplier", cdMultiplier);
  // A nested list, whose entries are read through AdBehaviorCdStageConfig::Describe.
  field("stagedMultipliers", stagedMultipliers);
}

SDKBundleSettings* SDKBundleSettings::Load() {
  // Callers share this one object and get a pointer they can write through, so values filled in by
  // one are seen by the others.
  auto& loaded = Global<std::optional<SDKBundleSettings>>();
  if (!loaded) {
    const Yaml* yaml = Resources::FindYaml(SETTING_RESOURCES_PATH);
    // A missing file is not remembered: the copy stays empty and the next call searches again. The
    // same holds when reading throws, because the assignment is then never reached.
    if (!yaml) return nullptr;
    loaded = Read<SDKBundleSettings>(*yaml);
  }
  return &*loaded;
}

void SDKBundleSettings::Describe(Fields& field) {
  field("enableFPS", enableFPS);
  field("enableDevMode", enableDevMode);
  field("enableIOSUmpAttConsentGate", enableIOSUmpAttConsentGate);
  field("enableAutoBuildNumber", enableAutoBuildNumber);
  field("buildNumberConfigSource", buildNumberConfigSource);
  field("manualBuilds", manualBuilds);
  field("maxSDKKey", maxSDKKey);
  field("androidRewardAdUnitID", androidRewardAdUnitID);
  field("androidInterstitialAdUnitID", androidInterstitialAdUnitID);
  field("androidBannerAdUnitID", androidBannerAdUnitID);
  field("enableOpenIntervalTime", enableOpenIntervalTime);
  field("firstOpenInterstitialIntervalTime", firstOpenInterstitialIntervalTime);
  field("OpenInterstitialIntervalTime", OpenInterstitialIntervalTime);
  field("interstitialIntervalTime", interstitialIntervalTime);
  field("enableAndroidInterstitialAsReward", enableAndroidInterstitialAsReward);
  field("enableIronSourceAdQuality", enableIronSourceAdQuality);
  field("IronSourceAdQualityKey", IronSourceAdQualityKey);
  field("enableBanner", enableBanner);
  field("enableIOSBanner", enableIOSBanner);
  field("bannerBGColor", bannerBGColor);
  field("canvasDesignWidth", canvasDesignWidth);
  field("canvasDesignHeight", canvasDesignHeight);
  field("canvasMatchWidthOrHeight", canvasMatchWidthOrHeight);
  field("facebookAppId", facebookAppId);
  field("SingularAPIkey", SingularAPIkey);
  field("SingularSecretkey", SingularSecretkey);
  field("DefaultAppsFlyerDevKey", DefaultAppsFlyerDevKey);
  field("enableAppsFlyerDevKeyOverride", enableAppsFlyerDevKeyOverride);
  field("appsFlyerDevKey", appsFlyerDevKey);
  field("appsFlyerIosAppId", appsFlyerIosAppId);
  field("enableAppsFlyerDebug", enableAppsFlyerDebug);
  field("enableAndroidTikTokIaaSdk", enableAndroidTikTokIaaSdk);
  field("androidTikTokAppSecret", androidTikTokAppSecret);
  field("androidTikTokAppId", androidTikTokAppId);
  field("androidTikTokTTAppId", androidTikTokTTAppId);
  field("enableAndroidTikTokDebugMode", enableAndroidTikTokDebugMode);
  field("enableAndroidTikTokAutoIapTrack", enableAndroidTikTokAutoIapTrack);
  field("enableAndroidAdBehaviorScoreTiering", enableAndroidAdBehaviorScoreTiering);
  field("livingDaysAdScoreCalculateDays", livingDaysAdScoreCalculateDays);
  field("livingDaysAdActionRecordMaxCount", livingDaysAdActionRecordMaxCount);
  field("livingDaysAdActionRecordMinCount", livingDaysAdActionRecordMinCount);
  field("adCompletedRecordCount", adCompletedRecordCount);
  field("highToleranceAdCompletedRate", highToleranceAdCompletedRate);
  field("lowToleranceCdMultiplier", lowToleranceCdMultiplier);
  field("adBehaviorMaxCdMultiplier", adBehaviorMaxCdMultiplier);
  field("adBehaviorFinalMaxCdMultiplier", adBehaviorFinalMaxCdMultiplier);
  field("iosAdBehaviorScoreTierConfigs", iosAdBehaviorScoreTierConfigs);
  field("androidAdBehaviorScoreTierConfigs", androidAdBehaviorScoreTierConfigs);

  // One throwaway value takes each of these in turn, so the names are declared to the reader while
  // their contents are dropped.
  Yaml unread;
  for (const std::string_view name : kUnreadFields) field(name, unread);
}

// Running this again changes nothing, because by then the tables have rows and the numbers are
// positive.
void SDKBundleSettings::EnsureAdBehaviorScoreDefaults() {
  // Only a wholly empty table is replaced. One with a single row from the file stays as it is,
  // without the missing tiers being added.
  if (iosAdBehaviorScoreTierConfigs.empty()) {
    // Values follow the member order: name, lowest score, highest score, multiplier. A member
    // inserted between them would shift the values. Each tier ends one below the start of the next
    // (2 and 3, 7 and 8, 15 and 16), so whole scores from 0 up fall into exactly one tier.
    iosAdBehaviorScoreTierConfigs = {
        {"VeryLow", 0, 2, 3}, {"Low", 3, 7, 2.33f}, {"Middle", 8, 15, 1.67f}, {"High", 16, -1, 1}};
  }
  if (androidAdBehaviorScoreTierConfigs.empty()) {
    // The top tier works by stages: with 0 to 4 interstitials shown in this run the multiplier is
    // 2, with 5 to 9 it is 1.5, and from 10 on it is 1. The final stage has a negative threshold,
    // so it has no end. The tier's own multiplier of 1 does not count while stages are given.
    androidAdBehaviorScoreTierConfigs = {
        {"VeryLow", 0, 2, 3},
        {"Low", 3, 7, 2.67f},
        {"Middle", 8, 15, 2.33f},
        {"High", 16, -1, 1, {{5, 2}, {10, 1.5f}, {15, 1}, {-1, 1}}}};
  }

  // A fresh object carries the initial values from the header, which keeps the fallback numbers in
  // one place.
  const SDKBundleSettings defaults;
  // Takes a pointer to a member, so the same code serves the int and the float fields. An
  // adCompletedRecordCount of 0 becomes 20 and a lowToleranceCdMultiplier of -1 becomes 1.2, while
  // a count of 5 is kept.
  const auto ensurePositive = [&](auto number) {
    if (this->*number <= 0) this->*number = defaults.*number;
  };
  ensurePositive(&SDKBundleSettings::livingDaysAdScoreCalculateDays);
  ensurePositive(&SDKBundleSettings::livingDaysAdActionRecordMaxCount);
  ensurePositive(&SDKBundleSettings::livingDaysAdActionRecordMinCount);
  ensurePositive(&SDKBundleSettings::adCompletedRecordCount);
  ensurePositive(&SDKBundleSettings::lowToleranceCdMultiplier);
  ensurePositive(&SDKBundleSettings::adBehaviorMaxCdMultiplier);
  ensurePositive(&SDKBundleSettings::adBehaviorFinalMaxCdMultiplier);
}

}  // namespace millrace::Veltro
