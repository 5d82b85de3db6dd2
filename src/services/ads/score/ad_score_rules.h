#pragma once

// The arithmetic of the ad-behaviour score, with the numbers of the settings.

#include <span>

#include "services/ads/score/ad_behavior_profile_data.h"

namespace millrace::Veltro {

// An action is worth less the older the player was when it happened.
int AdActionPoints(LivingDaysAdActionType action, int dayKey);
// The points of the recent records; 0 while there are too few of them to judge by.
int AdScore(std::span<const AdBehaviorActionRecord> records, int dayKey);
// Whole seconds between two interstitials.
float InterstitialCooldown(int score, float completedRate, int shownThisRun);

}  // namespace millrace::Veltro
