#pragma once

// What is remembered of how the player treats ads. Instants are ticks (services/core/ticks.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/names.h"

namespace millrace::Veltro {

enum class LivingDaysAdActionType {
  None = 0,
  ClickRewardAdBtn = 2,
  GainRewardAd = 4,
  ClosedInterAd = 6,
  ClickAd = 8,
  AdQuitGame = 10,
  AdLeaveGame = 12,
};
BOOST_DESCRIBE_ENUM(LivingDaysAdActionType, None, ClickRewardAdBtn, GainRewardAd, ClosedInterAd,
                    ClickAd, AdQuitGame, AdLeaveGame)

BOOST_DEFINE_ENUM_CLASS(AdQuitConfidence, None, Low, Medium, High)

struct AdBehaviorActionRecord {
  std::int64_t timestampUtcTicks = 0;
  int livingDays = 0;  // ZQSDKTime's day key at the time.
  LivingDaysAdActionType actionType = LivingDaysAdActionType::None;
};

// One ad that began to play.
struct AdCompletedSample {
  std::int64_t timestampUtcTicks = 0;
  bool completed = false;
  bool lockedIncomplete = false;  // The player left through it, so it can never be completed.
};

// A click on an ad that may be about to take the player out of the game.
struct AdClickJumpCandidate {
  std::int64_t clickUtcTicks = 0;
  std::int64_t backgroundUtcTicks = 0;  // 0 until seen.
  std::int64_t foregroundUtcTicks = 0;
  std::string sessionId;
  std::string adFormat;
  std::string adUnitId;
  std::string networkName;
  std::string placement;
  std::string creativeId;
  bool sawEnginePauseAfterClick = false;
  bool sawNativeBackgroundAfterClick = false;
  bool sawForegroundReturn = false;
  AdQuitConfidence confidence = AdQuitConfidence::None;
};

struct AdBehaviorProfileData {
  // Throws for a text that is no profile.
  static AdBehaviorProfileData Parse(const std::string& json);
  std::string Serialize() const;

  // Both oldest first.
  std::vector<AdBehaviorActionRecord> livingDaysAdRecords;
  std::vector<AdCompletedSample> adCompletedSamples;
  int livingDaysAdActionScore = 0;
  float adCompletedRate = 0;
  std::optional<AdClickJumpCandidate> pendingAdClickJump;
};

}  // namespace millrace::Veltro
