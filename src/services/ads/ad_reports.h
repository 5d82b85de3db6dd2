#pragma once

// What the analytics services and the ad score are told about ads.

#include <string>
#include <string_view>

#include "services/ads/ads_handler.h"

namespace millrace::Veltro {

// The game asked for an ad at this placement. `kind` is "Reward" or "Interstitial".
void ReportPlacement(std::string_view kind, const std::string& adName);
// Sends an event only at a few early counts.
void LogAdCount(std::string_view kind, int count);

// A full-screen ad has begun to play. This comes before all else that is told of its display.
void ReportAdPlay();
// None for a plain interstitial.
void ReportInterstitialDisplayed(RewardShowType type);
void ReportRewardedDisplayed();
void ReportBannerDisplayed();
void ReportClick(AdFormat format, const AdInfo& info);
void ReportPlayDuration(AdFormat format, const AdInfo& info, double seconds);

}  // namespace millrace::Veltro
