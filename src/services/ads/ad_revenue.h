#pragma once

// What the services that report ad revenue have in common.

#include <cmath>
#include <string>

#include "services/sdk/mediation_sdk.h"

namespace millrace::Veltro {

inline constexpr char kAdPlatform[] = "AppLovin";
inline constexpr char kRevenueCurrency[] = "USD";

// An unknown revenue comes as a negative one, and must not reach any total.
inline bool IsKnownRevenue(double revenue) { return std::isfinite(revenue) && revenue >= 0; }

// The handler hears of every paid impression, whatever its format.
using AdRevenueHandler = Delegate<const std::string& /*adUnitId*/, const AdInfo&>;
void ObserveAdRevenue(const AdRevenueHandler& handler);
void StopObservingAdRevenue(const AdRevenueHandler& handler);

// Empty when the mediation SDK has none or fails.
std::string TryGetCountryCode();
EventProperties ImpressionParameters(const AdInfo& info);

}  // namespace millrace::Veltro
