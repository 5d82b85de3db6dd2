#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/singletons/singleton.h"
#include "services/ab/ab_allocation.h"
#include "services/ab/ab_test_overrides.h"
#include "services/ab/i_remote_config_provider.h"

namespace millrace::Veltro {

// Puts the player in an A/B group by one remote document, keeps the group's parameters, and tells
// the analytics services. Without a usable document the group of the last run stands, or else
// "default".
class ABManager : public Singleton<ABManager>, public ABTestOverrides {
 public:
  using Done = std::function<void(bool success)>;

  // `done` gets true however the group was arrived at.
  void Initialize(Done done) { Initialize(GetCurrentConfigKey(), std::move(done)); }
  void Initialize(const std::string& configKey, Done done);
  bool IsInitialized() const { return isInitialized_; }

  const std::string& GetCurrentGroup() const { return current_.group; }
  // The application version with the group behind it; a group with a dot in it stands alone.
  std::string ResolveGABuildVersion() const;
  std::string GetResolvedBuildVersion() const { return ResolveGABuildVersion(); }
  // Without the group.
  static std::string BuildVersion();

  std::string GetCurrentConfigKey() const;
  void SetConfigKey(const std::string& key);
  void SetConfigProvider(std::unique_ptr<IRemoteConfigProvider> provider);
  std::optional<std::string> GetRemoteConfigJson(const std::string& key);
  bool HasRemoteConfig(const std::string& key);

  // These three are defined in services/ab/remote_values.h, which brings the JSON library with it.
  // A developer's override comes first; a value that does not convert gives the fallback.
  template <class T>
  T Get(const std::string& key, T fallback) const;
  template <class T>
  T GetObject(const std::string& key, T fallback) const;
  template <class T>
  T GetRemoteConfigJson(const std::string& key);

  static void ClearLocalData(bool clearDeviceId = false);
  std::string GetDecisionSnapshot() const;

 private:
  IRemoteConfigProvider& Provider();
  void FetchRemoteConfig();
  void OnDocument(const std::optional<std::string>& document,
                  const std::optional<std::string>& cachedGroup);
  void FetchConfigForTestOverride(const std::string& group);
  void LoadLocalConfig();
  void SaveAndFinish(ABAssignment assignment);
  void CompleteInitialization();

  bool isInitialized_ = false;
  ABAssignment current_;
  Done onInitCompleteCallback_;
  std::string currentConfigKey_;  // Empty for the platform's own.
  std::unique_ptr<IRemoteConfigProvider> configProvider_;
};

}  // namespace millrace::Veltro
