/*
 * Passes ad revenue and named events on to the second attribution SDK. Init subscribes to ad
 * revenue and then starts the SDK; from then on each paid ad arrives in OnPaidEvent and leaves as
 * a revenue record. LogEvent is the separate path for named events. The calls to the SDK run
 * inside kLog.Try, which puts a failure in the log under the given text.
 */
#include "services/analytics/singular_mgr.h"

#include "services/ads/ad_revenue.h"
#include "services/core/zq_log.h"
#include "services/sdk/attribution_sdk.h"
#include "services/sdk/device_sdk.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{"[Singular]"};

}  // namespace

void SingularMgr::Init() {
  // Subscribed outside the Try and before it, so a failed start does not undo it.
  ObserveAdRevenue({this, &SingularMgr::OnPaidEvent});
  kLog.Try("Init failed: ", [] {
    SecondAttributionSdk& sdk = Sdk<SecondAttributionSdk>();
    sdk.SetGlobalProperty("app version", ApplicationVersion());
    sdk.Start({SDKBundle::GetSingularAPIKey(), SDKBundle::GetSingularSecretkey(),
               SDKBundle::GetFacebookID()});
    kLog.Info("Initializing SingularSDK");
  });
}

void SingularMgr::LogEvent(const std::string& name, const OptionalProperties& properties) {
  SecondAttributionSdk* sdk = FindSdk<SecondAttributionSdk>();
  if (!sdk) return;
  // Absent properties go out as an empty set.
  kLog.Try("LogEvent failed: " + name + ", ",
           [&] { sdk->SendEvent(name, properties.value_or(EventProperties{})); });
}

void SingularMgr::OnPaidEvent(const std::string&, const AdInfo& info) {
  const AdRevenueRecord record{
      .mediationPlatform = kAdPlatform,
      .networkName = info.networkName,
      .currency = kRevenueCurrency,
      .revenue = info.revenue,
      .details = {{"ad_unit_id", info.adUnitIdentifier}, {"placement", info.placement}}};
  kLog.Try("AdRevenue failed: ", [&] { Sdk<SecondAttributionSdk>().LogAdRevenue(record); });
}

}  // namespace millrace::Veltro
