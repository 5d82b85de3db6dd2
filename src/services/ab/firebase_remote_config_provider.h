#pragma once

#include <tsl/ordered_map.h>

#include <vector>

#include "engine/core/task.h"
#include "services/ab/i_remote_config_provider.h"
#include "services/sdk/remote_config_sdk.h"

namespace millrace::Veltro {

// Serves every key from one fetch a run: settings, defaults, fetch and activation, each polled so
// that no frame waits. Requests queue until that has ended, and a failure is final for the run.
class FirebaseRemoteConfigProvider : public IRemoteConfigProvider, public Tracked {
 public:
  static constexpr float DEFAULT_FETCH_TIMEOUT = 40;  // Seconds.

  explicit FirebaseRemoteConfigProvider(float fetchTimeout = DEFAULT_FETCH_TIMEOUT)
      : fetchTimeout_(fetchTimeout) {}

  bool IsInitialized() const override { return true; }
  void FetchConfig(const std::string& key, Answer answer) override;
  std::optional<std::string> GetCachedConfig(const std::string& key) const override {
    return GetConfig(key);
  }
  bool HasCachedConfig(const std::string& key) const override { return HasConfig(key); }
  // Back to the beginning. Whoever waits is dropped without an answer.
  void ClearAllCache() override;

  void FetchAllConfigs(std::function<void(bool success)> done = {});
  // Starts the chain and leaves the state alone; unless that says "fetching" it ends after the
  // setup.
  void PerformGlobalFetch();
  // Nothing before the fetch has succeeded, or for a key without a value.
  std::optional<std::string> GetConfig(const std::string& key) const;
  TextProperties GetConfigs(const std::vector<std::string>& keys) const;
  bool HasConfig(const std::string& key) const;
  std::string GetConfigSource(const std::string& key) const;
  void SetFetchTimeout(float seconds);

  // Whoever waits is answered with nothing.
  void CancelFetch(const std::string& key);
  void CancelAllFetches();
  void CancelGlobalFetch();

  // Both call back with the task when it is complete or `timeout` seconds are up; 0 means the
  // fetch's own limit. A throw in the callback is logged.
  using OnWaited = std::function<void(const SdkTask&)>;
  Task WaitForTaskWithPolling(SdkTask task, OnWaited callback, float timeout = 0);
  Task WaitForTaskEveryFrame(SdkTask task, OnWaited callback, float timeout = 0);

 private:
  enum class GlobalFetchState { NotFetched, Fetching, Fetched, Failed };
  struct SetupStep;
  struct FetchStep;

  Task FetchCoroutineWithPolling();
  // The chain goes on whatever comes of a setup step; a fetch step that fails ends it.
  Task RunSetupStep(const SetupStep& step, bool& isDone);
  Task RunFetchStep(const FetchStep& step);
  Task GlobalTimeout(float seconds);
  bool IsFetching() const { return globalFetchState_ == GlobalFetchState::Fetching; }
  void CompleteGlobalFetch(bool success);

  float fetchTimeout_;
  GlobalFetchState globalFetchState_ = GlobalFetchState::NotFetched;
  std::vector<std::function<void(bool)>> globalFetchCallbacks_;
  tsl::ordered_map<std::string, std::vector<Answer>> pendingKeyRequests_;
  TaskHandle globalTimeoutCoroutine_;
  bool settingsConfigured_ = false;
  bool defaultsSet_ = false;
};

}  // namespace millrace::Veltro
