/*
 * Serves the services' settings from one cached object and works out the few answers that take
 * more than reading a field. The first SDKSettings() call builds the cache from the settings file,
 * or from built-in defaults when there is none, and fills the gaps in the ad-score values. The
 * other functions read through it, trimming text or combining switches.
 */
#include "services/sdk_bundle_getters.h"

#include "engine/core/host.h"
#include "engine/core/strings.h"

namespace millrace::Veltro {
namespace {

struct CachedSettings {
  CachedSettings() : settings(SDKBundleSettings::Load()) {
    if (!settings) settings = &defaults;
    settings->EnsureAdBehaviorScoreDefaults();
  }

  SDKBundleSettings defaults;
  // Points at Load's shared copy or at the defaults in this same object, so a copied
  // CachedSettings could still point into the original.
  SDKBundleSettings* settings;
};

bool BuildNumberComesFrom(BuildNumberConfigSource source) {
  const SDKBundleSettings& settings = SDKBundleGetters::SDKSettings();
  // Automatic numbering overrides the source: while it is on, both the remote and the local check
  // are false.
  return !settings.enableAutoBuildNumber && settings.buildNumberConfigSource == source;
}

}  // namespace

const SDKBundleSettings& SDKBundleGetters::SDKSettings() {
  return *Global<CachedSettings>().settings;
}

bool SDKBundleGetters::IsIOSUmpATTConsentGateEnabled() {
  return Host::Get().platform == PlatformKind::IOS && SDKSettings().enableIOSUmpAttConsentGate;
}

bool SDKBundleGetters::IsRemoteBuildConfigEnabled() {
  return BuildNumberComesFrom(BuildNumberConfigSource::Remote);
}

bool SDKBundleGetters::IsLocalBuildConfigEnabled() {
  return BuildNumberComesFrom(BuildNumberConfigSource::Local);
}

std::string SDKBundleGetters::GetAppsFlyerDevKey() {
  const SDKBundleSettings& settings = SDKSettings();
  const std::string key(Trim(settings.appsFlyerDevKey));
  return settings.enableAppsFlyerDevKeyOverride && !key.empty() ? key
                                                                : settings.DefaultAppsFlyerDevKey;
}

std::string SDKBundleGetters::GetAppsFlyerIosAppId() {
  const std::string_view id = Trim(SDKSettings().appsFlyerIosAppId);
  // " ID 123 " gives "123". The rest is cut off only after both letters have matched, so an empty
  // or one-letter id comes back as it is.
  return std::string(EqualsIgnoringCase(id.substr(0, 2), "id") ? Trim(id.substr(2)) : id);
}

std::string SDKBundleGetters::GetAndroidTikTokAppSecret() {
  return std::string(Trim(SDKSettings().androidTikTokAppSecret));
}

std::string SDKBundleGetters::GetAndroidTikTokAppId() {
  return std::string(Trim(SDKSettings().androidTikTokAppId));
}

std::string SDKBundleGetters::GetAndroidTikTokTTAppId() {
  return std::string(Trim(SDKSettings().androidTikTokTTAppId));
}

}  // namespace millrace::Veltro
