#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "services/sdk/event_value.h"
#include "services/sdk/product_analytics_sdk.h"
#include "services/sdk_bundle_getters.h"

namespace millrace::Veltro {

// The one entry to the services: the game reports its events here, and the services read their
// settings and the A/B group here. Safe to call before the services have started, or without them.
class SDKBundle : public SDKBundleGetters {
 public:
  static constexpr std::string_view Version = "1.8.4.1.1";
  static constexpr std::size_t maxEventCount = 4;

  static std::string GetExportName() { return "ZQSDKBundle_v" + std::string(Version); }

  // --- Events ---
  // The design event "name:value:value...". More than maxEventCount values log an error.
  static void TrackCustomEvent(const std::string& eventName, const EventValues& values);
  // A design event "name:key:value" for each entry; the bare name when there is no map.
  static void TrackCustomEvent(const std::string& eventName, const OptionalProperties& properties);
  static void LevelTotalEvent();

  static void TrackFirebaseCustomEvent(const std::string& name, const std::string& param = {},
                                       const EventValue& value = {});
  static void TrackSingularCustomEvent(const std::string& name,
                                       const OptionalProperties& properties = {});
  static void TrackAppsFlyerCustomEvent(const std::string& name,
                                        const OptionalProperties& properties = {});
  static void TrackFaceBookCustomEvent(const std::string& name,
                                       const OptionalProperties& properties = {});
  static void TrackFaceBookCustomEvent(const std::string& name, const std::string& param,
                                       const EventValue& value);
  static void TrackFaceBookFakePurchaseEvent(float amount, const std::string& currency,
                                             const OptionalProperties& parameters = {});

  static void GameLevelEvent(int worldId, int level);
  static void GameProductionEvent(int worldId, int index);
  static void OnGameStarted(int level, const ProgressionDetails& details = {});
  static void GameSuccess(int level, const ProgressionDetails& details = {});
  static void GameFailed(int level, const ProgressionDetails& details = {});
  static void TutorialComplete();
  static void EnergyDepleted();
  static void UseProp();

  // --- Build version and A/B group ---
  static std::string GetBuildSuffix();
  static void SetBuildSuffix(std::string suffix);
  static std::string GetFirstAppVersion();
  static void SetFirstAppVersion(std::string version);
  // The application version for which the build suffix was drawn.
  static std::string LocalABLastVersion();
  static void SetLocalABLastVersion(std::string version);

  static std::string GetEffectiveBuildSuffix();
  static std::string GetFullBuildVersion();
  static std::string GetCurrentABGroup();
  static int GetCurrentABGroupIndex(int fallback);
  // The whole text as a number, or else the digits that end it.
  static std::optional<int> TryParseABGroupIndex(std::string_view group);
  static bool IsABInitialized();

  static Event<>& OnBeforeGameAnalyticsInitialize();
  static void BeforeGameAnalyticsInitialize();
  static void SetGABuildNumber(const std::string& build);
  static Event<>& OnRemoteConfigUpdated();
  static void RemoteConfigUpdated();

  static std::optional<std::string> GetRemoteConfigJson(const std::string& key);
  // These three are defined in services/ab/remote_values.h, which brings the JSON library with it.
  template <class T>
  static T GetRemoteConfigJson(const std::string& key);
  template <class T>
  static T GetRemoteObject(const std::string& key, T fallback);
  template <class T>
  static T GetRemoteValue(const std::string& key, T fallback);

  // --- A/B overrides. Outside developer mode the Test... hooks only warn. ---
  static std::optional<std::string> GetTestForcedGroupOrNull();
  static void LoadLocalTestOverrides();
  static void TestForceABGroup(const std::string& group);
  static void TestClearForceABGroup();
  static void TestOverrideRemoteParam(const std::string& key, const std::string& value);
  static void TestClearOverrideParams();
  static void TestSetFirstAppVersion(const std::string& version);
  static void TestResetAB();
  static std::string TestGetABSnapshot();
};

}  // namespace millrace::Veltro
