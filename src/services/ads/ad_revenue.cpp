/*
 * Gives the revenue reporters a shared way to subscribe to paid impressions in all ad formats, and
 * shared data to send with them.
 */
#include "services/ads/ad_revenue.h"

#include "services/sdk/sdk.h"

namespace millrace::Veltro {

void ObserveAdRevenue(const AdRevenueHandler& handler) {
  for (const AdFormat format : EnumMembers<AdFormat>()) {
    Sdk<MediationSdk>().Callbacks(format).revenuePaid.Add(handler);
  }
}

// Has to walk the same formats as ObserveAdRevenue, or a handler would stay subscribed to some.
void StopObservingAdRevenue(const AdRevenueHandler& handler) {
  for (const AdFormat format : EnumMembers<AdFormat>()) {
    Sdk<MediationSdk>().Callbacks(format).revenuePaid.Remove(handler);
  }
}

std::string TryGetCountryCode() {
  try {
    return Sdk<MediationSdk>().CountryCode();
  } catch (const std::exception&) {
    return {};
  }
}

// Passes the revenue on as it came, negative when unknown; IsKnownRevenue tells the two apart.
EventProperties ImpressionParameters(const AdInfo& info) {
  return {{"ad_platform", kAdPlatform},
          {"ad_source", info.networkName},
          {"ad_unit_name", info.adUnitIdentifier},
          {"ad_format", info.adFormat},
          {"value", info.revenue},
          {"currency", kRevenueCurrency}};
}

}  // namespace millrace::Veltro
