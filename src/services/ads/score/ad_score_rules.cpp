/*
 * Turns ad records and settings into points, a score and a cooldown, and keeps no state between
 * calls. AdScore adds up AdActionPoints over a window of days; InterstitialCooldown takes the
 * resulting score, picks a multiplier from the tiers and applies the caps.
 */
#include "services/ads/score/ad_score_rules.h"

#include <algorithm>

#include "engine/math/math.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

int BasePoints(int dayKey) {
  constexpr std::pair<int, int> kPointsUpToDay[] = {{100, 27}, {150, 18}, {200, 15}, {250, 12},
                                                    {300, 9},  {350, 8},  {400, 7},  {500, 6},
                                                    {600, 5},  {800, 4},  {1250, 3}};
  // The first row that reaches the day wins, so the rows must stay in rising order: day 100 gives
  // 27, day 101 gives 18, and days past 1250 give 2.
  for (const auto& [lastDay, points] : kPointsUpToDay) {
    if (dayKey <= lastDay) return points;
  }
  return 2;
}

// The first entry of a table serves when none matches.
template <class T, class Matches>
const T& MatchOrFirst(const std::vector<T>& table, Matches matches) {
  const auto found = std::ranges::find_if(table, matches);
  // front() needs a table with at least one entry; TierMultiplier checks both of its tables before
  // coming here.
  return found != table.end() ? *found : table.front();
}

float TierMultiplier(int score, int shownThisRun) {
  const auto& tiers = SDKBundle::GetPlatformAdBehaviorScoreTierConfigs();
  if (tiers.empty()) return 1;
  const auto& tier = MatchOrFirst(tiers, [score](const AdBehaviorScoreTierConfig& tier) {
    // Both ends belong to the tier, and a negative maxScore means no upper limit.
    return tier.minScore <= score && (tier.maxScore >= score || tier.maxScore < 0);
  });
  if (tier.stagedMultipliers.empty()) return tier.cdMultiplier;
  const auto holds = [shownThisRun](const AdBehaviorCdStageConfig& stage) {
    // With thresholds 3 and -1, the first stage holds for 0 to 2 shown ads and the second from 3
    // on. The first match wins, so an open-ended stage belongs last.
    return stage.triggerThreshold < 0 || stage.triggerThreshold > shownThisRun;
  };
  return MatchOrFirst(tier.stagedMultipliers, holds).cdMultiplier;
}

}  // namespace

int AdActionPoints(LivingDaysAdActionType action, int dayKey) {
  const int base = BasePoints(dayKey);
  switch (action) {
    case LivingDaysAdActionType::ClickRewardAdBtn:
      // Integer division would give 0 for a base of 2 or 3, so the result is kept at 1 or more.
      return std::max(1, base / 4);
    case LivingDaysAdActionType::GainRewardAd:
      return base / 2;
    case LivingDaysAdActionType::ClosedInterAd:
      return base;
    case LivingDaysAdActionType::ClickAd:
      return 2 * base;
    case LivingDaysAdActionType::AdQuitGame:
      return 4 * base;
    default:
      return 0;
  }
}

int AdScore(std::span<const AdBehaviorActionRecord> records, int dayKey) {
  // Widened to 64 bits so that the subtraction cannot overflow. On day 20 with a setting of 7,
  // records from day 13 on count.
  const std::int64_t firstDay =
      std::int64_t{dayKey} - SDKBundle::GetLivingDaysAdScoreCalculateDays();
  int count = 0;
  int score = 0;
  for (const AdBehaviorActionRecord& record : records) {
    if (record.livingDays < firstDay) continue;
    ++count;
    // Uses the record's own day, not today's, so its points stay the same until it falls out of
    // the window.
    score += AdActionPoints(record.actionType, record.livingDays);
  }
  return count < SDKBundle::GetLivingDaysAdActionRecordMinCount() ? 0 : score;
}

float InterstitialCooldown(int score, float completedRate, int shownThisRun) {
  const float base = SDKBundle::GetAdBehaviorBaseInterstitialIntervalTime();
  // With a base of 60, a tier multiplier of 3 and a first cap of 2.5, this gives 150. A low rate
  // times 1.5 makes it 225, and a final cap of 3 brings it down to 180.
  float cooldown = std::min(base * TierMultiplier(score, shownThisRun),
                            base * SDKBundle::GetAdBehaviorMaxCdMultiplier());
  if (completedRate < SDKBundle::GetHighToleranceAdCompletedRate()) {
    cooldown *= SDKBundle::GetLowToleranceCdMultiplier();
  }
  cooldown = std::min(cooldown, base * SDKBundle::GetAdBehaviorFinalMaxCdMultiplier());
  return static_cast<float>(RoundToEven(cooldown));
}

}  // namespace millrace::Veltro
