#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/singletons/singleton.h"
#include "services/analytics/ad_revenue_thresholds.h"
#include "services/sdk/app_analytics_sdk.h"
#include "services/sdk/mediation_sdk.h"

namespace millrace::Veltro {

// The wrapper of the app-analytics SDK. It holds events until the SDK's dependency check has
// passed, reports every paid impression, and starts product analytics once that check has answered.
// A send gives true when the event was sent or is held.
class FirebaseMgr : public Singleton<FirebaseMgr> {
 public:
  static constexpr std::string_view TAG = "[Firebase]";
  // Of each kind; more are refused. It matters only when the check fails or never answers.
  static constexpr std::size_t kMaxHeldEvents = 200;

  void Init();
  bool IsInit() const { return dependencyCheckAvailable_.value_or(false); }
  // Calls back once with whether the SDK is available; at once if that is known.
  void SubscribeToDependencyCheck(const Delegate<bool>& callback);

  bool Log_Event(const std::string& name, const EventProperties& parameters = {});
  // The value is sent as text. One without a parameter name is an error.
  bool Log_Event(const std::string& name, const std::string& param, const EventValue& value);
  // An event for each entry, with that one value as text; the bare name when there is no map.
  bool TrackEvent(const std::string& name, const OptionalProperties& parameters);
  // No value clears it. Does nothing before the SDK is ready.
  void SetUserProperty(const std::string& name, const std::optional<std::string>& value);

  // US dollars. The first goes to this service alone, the second to all that take revenue.
  void LogTotalRevenue(double totalRevenue);
  void LogRevenueEvent(const std::string& name, double totalRevenue) {
    thresholds_.LogRevenueEvent(name, totalRevenue);
  }
  // To be called whenever a service has become ready.
  void FlushPendingRevenueEvents() { thresholds_.Flush(); }

  // Whether the player is young enough for the revenue thresholds.
  static bool IsWithinGrtUserLifetime();
  // Whether an impression counts for an event that waits so many hours.
  static bool ShouldSendAfterFirstOpen(double hours, double revenue, double requiredHours);
  static bool ShouldSendAfterActivePlayTime(double playSeconds, bool isBanner,
                                            double requiredHours);

 private:
  using HeldEvents = std::vector<std::pair<std::string, EventProperties>>;

  void OnDependencyCheck(DependencyStatus status);
  bool SendOrHold(const std::string& name, const EventProperties& parameters, HeldEvents& store);
  void OnPaidEvent(const AdInfo& info, AdFormat format);
  void TrackFilteredFirebaseAdRevenueEvents(const AdInfo& info, AdFormat format);

  std::optional<bool> dependencyCheckAvailable_;
  Event<bool> onDependencyCheckCompleted_;
  // Sent in this order when the SDK is ready.
  HeldEvents storedEvent_;
  HeldEvents storedComplexEvent_;
  HeldEvents storedParameterEvent_;
  AdRevenueThresholds thresholds_;
};

}  // namespace millrace::Veltro
