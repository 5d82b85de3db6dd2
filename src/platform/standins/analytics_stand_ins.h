#pragma once

// The stand-ins for the services that only collect events.

#include "platform/standins/stand_in.h"
#include "services/sdk/app_analytics_sdk.h"
#include "services/sdk/app_events_sdk.h"
#include "services/sdk/attribution_sdk.h"
#include "services/sdk/business_sdk.h"
#include "services/sdk/product_analytics_sdk.h"

namespace millrace::Veltro {

// Nothing here has a callback, so there is no Reply to script; the journal is the only trace of a
// call.
class ProductAnalyticsStandIn : public ProductAnalyticsSdk, public StandIn {
 public:
  ProductAnalyticsStandIn() : StandIn("product") {}

  void SetBuild(const std::string& build) override { Record("build {}", build); }
  void Start() override { Record("start"); }
  void DesignEvent(const std::string& id) override { Record("event {}", id); }
  // The details are left out of the line, so two calls that differ only in them look the same in
  // the journal.
  void ProgressionEvent(ProgressionStatus status, const std::string& level,
                        const ProgressionDetails&) override {
    Record("progression {} {}", EnumName(status), level);
  }
  // The middle argument is dropped; the line holds only the type and the placement.
  void AdShownEvent(ShownAdType type, const std::string&, const std::string& placement) override {
    Record("ad {} {}", EnumName(type), placement);
  }
};

class AppAnalyticsStandIn : public AppAnalyticsSdk, public StandIn {
 public:
  static constexpr char kPushToken[] = "local-push-token";

  AppAnalyticsStandIn() : StandIn("app-analytics") {}

  void CheckDependencies(std::function<void(DependencyStatus)> done) override {
    Record("check");
    // The callback is copied into the answer, since the caller's argument is gone by the time the
    // delay has passed.
    Later(check, [done](bool ok) {
      done(ok ? DependencyStatus::Available : DependencyStatus::Unavailable);
    });
  }
  void LogEvent(const std::string& name, const EventProperties& parameters) override {
    // Listed puts a blank before each pair, so the format has none: a property k=v gives "event
    // name k=v", and an empty set gives "event name" with no blank at its end.
    Record("event {}{}", name, Listed(parameters));
  }
  void SetUserProperty(const std::string& name, const std::optional<std::string>& value) override {
    // A missing value and an empty one both end the line at the equals sign.
    Record("property {}={}", name, value.value_or(""));
  }
  void RequestPushToken(std::function<void(std::optional<std::string>)> done) override {
    // A failed reply gives no token, not an empty one. The request writes no journal line, so the
    // broken flag does not stop it.
    Later(pushToken, [done](bool ok) { done(ok ? std::optional(kPushToken) : std::nullopt); });
  }
  // Its token never changes.
  void ObservePushToken(std::function<void(std::string)>) override {}

  // Set these before the call they script: Later takes its Reply by value, so a change made while
  // an answer is pending does not affect it.
  Reply check;
  Reply pushToken;
};

class AppEventsStandIn : public AppEventsSdk, public StandIn {
 public:
  AppEventsStandIn() : StandIn("app-events") {}

  bool IsInitialized() const override { return initialized_; }
  // It has no screen of its own, so it never covers the game.
  void Start(std::function<void()> done, std::function<void(bool)>) override {
    Record("start");
    // The callback runs on failure too and carries no result, so a caller learns the outcome from
    // IsInitialized. The flag is set first for that reason. A later start that fails turns it back
    // to false.
    Later(start, [this, done](bool ok) {
      initialized_ = ok;
      done();
    });
  }
  void SetAutoLogAppEvents(bool enabled) override { Record("auto-log {}", enabled); }
  void SetAdvertiserTracking(bool enabled) override { Record("advertiser-tracking {}", enabled); }
  void ActivateApp() override { Record("activate"); }
  void LogAppEvent(const std::string& name, const EventProperties& parameters) override {
    Record("event {}{}", name, Listed(parameters));
  }
  void LogPurchase(float amount, const std::string& currency,
                   const EventProperties& parameters) override {
    Record("purchase {} {}{}", amount, currency, Listed(parameters));
  }

  Reply start;

 private:
  bool initialized_ = false;
};

class InstallAttributionStandIn : public InstallAttributionSdk, public StandIn {
 public:
  InstallAttributionStandIn() : StandIn("attribution") {}

  // None of the configuration reaches the journal, only the fact of the call.
  void Start(const Config&) override { Record("start"); }
  void SendEvent(const std::string& name, const TextProperties& properties) override {
    Record("event {}{}", name, Listed(properties));
  }
  void LogAdRevenue(const AdRevenueRecord& record) override {
    // A revenue of 0.02 from network N with a detail k=v is written as "revenue 0.02 N k=v".
    Record("revenue {} {}{}", record.revenue, record.networkName, Listed(record.details));
  }
  void SetUninstallToken(const std::string&) override { Record("uninstall-token"); }
};

class SecondAttributionStandIn : public SecondAttributionSdk, public StandIn {
 public:
  SecondAttributionStandIn() : StandIn("second-attribution") {}

  void SetGlobalProperty(const std::string& name, const std::string& value) override {
    Record("property {}={}", name, value);
  }
  void Start(const Config&) override { Record("start"); }
  void SendEvent(const std::string& name, const EventProperties& properties) override {
    Record("event {}{}", name, Listed(properties));
  }
  void LogAdRevenue(const AdRevenueRecord& record) override {
    Record("revenue {} {}{}", record.revenue, record.networkName, Listed(record.details));
  }
};

class BusinessStandIn : public BusinessSdk, public StandIn {
 public:
  BusinessStandIn() : StandIn("business") {}

  void Initialize(const Config&, std::function<void()> onSuccess,
                  std::function<void(int, std::string)> onFailure) override {
    Record("start");
    // Exactly one of the two callbacks runs, unless the reply is silence, when neither does.
    Later(start, [onSuccess, onFailure](bool ok) { ok ? onSuccess() : onFailure(-1, "refused"); });
  }
  void TrackAdRevenue(const EventProperties& properties) override {
    Record("revenue{}", Listed(properties));
  }

  Reply start;
};

}  // namespace millrace::Veltro
