#pragma once

#include <string>

#include "foundation/singletons/singleton.h"
#include "services/sdk/mediation_sdk.h"

namespace millrace::Veltro {

// The wrapper of the install-attribution SDK: events, ad revenue, and the push token by which the
// service notices an uninstall. A start that fails is not tried again in this run.
class AppsFlyerMgr : public Singleton<AppsFlyerMgr> {
 public:
  // How often in the life of an install each of the two ad-shown events is sent.
  static constexpr int LimitedAdShowEventMaxCount = 50;

  void Init();
  // Stops listening, and counts as not started again.
  void Clear();

  bool IsConfigured() const;
  bool IsInitialized() const { return isInitialized_; }

  // Before the start an event is refused, not held.
  bool LogEvent(const std::string& name, const OptionalProperties& properties = {});

 private:
  void RegisterUninstallTokenAfterFirebaseReady();
  void OnDependencyCheck(bool dependenciesAvailable);
  void OnPaidEvent(const std::string& adUnitId, const AdInfo& info);

  bool isInitialized_ = false;
  bool isRegisteredForUninstallToken_ = false;
};

}  // namespace millrace::Veltro
