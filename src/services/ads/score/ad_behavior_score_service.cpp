/*
 * Keeps a profile of ad actions, ad plays and one pending ad click, and derives from it a score, a
 * completion rate and the interstitial cooldown. A click gathers pause and background notices and
 * is settled by the return to the game or, if the run ended first, by the next OnColdStart. That
 * method has to come before a run's first click, which it would otherwise take for one left over
 * from the last run.
 */
#include "services/ads/score/ad_behavior_score_service.h"

#include <ranges>

#include "engine/store/prefs.h"
#include "services/ads/score/ad_score_rules.h"
#include "services/core/stored.h"
#include "services/core/ticks.h"
#include "services/core/zq_log.h"
#include "services/sdk/device_sdk.h"
#include "services/sdk_bundle.h"
#include "services/zq_sdk_time.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{"[AdBehaviorScore]"};
// A pause that comes later than this after the click is not put down to it.
constexpr double kClickJumpSeconds = 1.5;
constexpr double kClickExpirySeconds = 10 * kSecondsPerMinute;

double SecondsSince(const AdClickJumpCandidate& click) {
  // Clamped, so that no stored count can overflow the difference.
  const std::int64_t clicked = std::clamp<std::int64_t>(click.clickUtcTicks, 0, kMaxTicks);
  return static_cast<double>(UtcNowTicks() - clicked) / kTicksPerSecond;
}

template <class T>
void AppendKeepingNewest(std::vector<T>& list, T item, int capacity) {
  list.push_back(std::move(item));
  // With a capacity of 3 and four entries, end() - 3 is the second entry, so only the oldest goes.
  // A lowered setting trims several at once.
  if (std::ssize(list) > capacity) list.erase(list.begin(), list.end() - capacity);
}

}  // namespace

AdBehaviorScoreService* AdBehaviorScoreService::IfEnabled() {
  return SDKBundle::IsEnableAdBehaviorScoreTiering() ? &Instance() : nullptr;
}

AdBehaviorScoreService::AdBehaviorScoreService() {
  const std::string json = Prefs::GetString(AD_BEHAVIOR_PROFILE_KEY);
  if (json.empty()) return;
  // Parse finishes before the assignment, so if it throws, profile_ keeps its default values.
  kLog.Try("反序列化行为档案失败: ", [&] { profile_ = AdBehaviorProfileData::Parse(json); });
}

void AdBehaviorScoreService::OnColdStart() {
  // Taken out first because resolving may save through AddLivingDaysAdRecord. The stored profile
  // then no longer holds the click, and a second start cannot count it again.
  const auto click = std::exchange(profile_.pendingAdClickJump, {});
  if (click) ResolvePendingAdClickJump(*click);
  // Needed even without a new record, since the window of days that AdScore looks at moves on with
  // the day key.
  RecalculateScore();
  UpdateCompletedRate();
  if (click) Save();
}

void AdBehaviorScoreService::AddLivingDaysAdRecord(LivingDaysAdActionType action) {
  if (action == LivingDaysAdActionType::None || action == LivingDaysAdActionType::AdLeaveGame)
    return;
  const int dayKey = ZQSDKTime::Instance().CountDayKey();
  AppendKeepingNewest(profile_.livingDaysAdRecords, {UtcNowTicks(), dayKey, action},
                      SDKBundle::GetLivingDaysAdActionRecordMaxCount());
  RecalculateScore();
  Save();
  kLog.Info("AddRecord: {}, livingDays={}, score={}", EnumName(action), dayKey,
            GetLivingDaysAdActionScore());
}

void AdBehaviorScoreService::RecordAdPlay() {
  // The new sample starts as not completed, so the rate drops at once: 3 of 4 is 0.75, a new play
  // makes it 3 of 5 or 0.6, and its completion 0.8.
  AppendKeepingNewest(profile_.adCompletedSamples, {UtcNowTicks()},
                      SDKBundle::GetAdCompletedRecordCount());
  UpdateCompletedRate();
  Save();
}

void AdBehaviorScoreService::RecordAdCompleted() {
  // A completion does not say which ad it belongs to, so the newest open sample takes it. With
  // none open, the samples stay as they are.
  if (AdCompletedSample* sample = LatestOpenSample()) sample->completed = true;
  UpdateCompletedRate();
  Save();
}

void AdBehaviorScoreService::OnAdClicked(AdFormat format, const AdInfo& info) {
  // Replaces any earlier pending click, with its flags and times back at their defaults. It is
  // saved at once so that the next start can find it if the game never comes back.
  profile_.pendingAdClickJump = {.clickUtcTicks = UtcNowTicks(),
                                 .sessionId = Sdk<DeviceSdk>().UniqueId(),
                                 .adFormat = EnumName(format),
                                 .adUnitId = info.adUnitIdentifier,
                                 .networkName = info.networkName,
                                 .placement = info.placement,
                                 .creativeId = info.creativeIdentifier};
  Save();
}

void AdBehaviorScoreService::OnEnginePause() {
  AdClickJumpCandidate* click = RecentClick();
  if (!click) return;
  click->sawEnginePauseAfterClick = true;
  // Overwrites a time set by the native notice, while OnNativeBackground only fills in a 0, so the
  // engine's time wins whichever comes first.
  click->backgroundUtcTicks = UtcNowTicks();
  Save();
  kLog.Info("Engine pause detected within {:.2f}s after ad click", SecondsSince(*click));
}

void AdBehaviorScoreService::OnNativeBackground() {
  AdClickJumpCandidate* click = RecentClick();
  if (!click) return;
  click->sawNativeBackgroundAfterClick = true;
  if (click->backgroundUtcTicks == 0) click->backgroundUtcTicks = UtcNowTicks();
  Save();
  kLog.Info("Native Background detected within {:.2f}s after ad click", SecondsSince(*click));
}

void AdBehaviorScoreService::OnForegroundReturn() {
  const auto click = std::exchange(profile_.pendingAdClickJump, {});
  if (!click) return;
  // No age check is needed, as the flags are set only within kClickJumpSeconds of the click. A
  // click with neither flag is dropped without locking a sample.
  if (click->sawEnginePauseAfterClick || click->sawNativeBackgroundAfterClick) {
    LockLatestIncompleteSample();
    kLog.Info("AdLeaveGame: user returned after ad click jump");
  }
  Save();
}

// The game ended while the click was still pending.
void AdBehaviorScoreService::ResolvePendingAdClickJump(const AdClickJumpCandidate& click) {
  if (SecondsSince(click) > kClickExpirySeconds) {
    return kLog.Info("Pending AdClickJump expired, discarding");
  }
  AdQuitConfidence confidence = AdQuitConfidence::Low;
  // The native notice is tested last and so outranks the engine's pause. Only High adds an
  // AdQuitGame record, but each level locks a sample.
  if (click.sawEnginePauseAfterClick) confidence = AdQuitConfidence::Medium;
  if (click.sawNativeBackgroundAfterClick) confidence = AdQuitConfidence::High;
  kLog.Info("ResolvePendingAdClickJump: confidence={}", EnumName(confidence));
  if (confidence == AdQuitConfidence::High)
    AddLivingDaysAdRecord(LivingDaysAdActionType::AdQuitGame);
  // This comes after any save made by AddLivingDaysAdRecord, so OnColdStart saves again to keep
  // the lock.
  LockLatestIncompleteSample();
}

float AdBehaviorScoreService::GetCurrentInterstitialCooldown() const {
  return InterstitialCooldown(GetLivingDaysAdActionScore(), GetAdCompletedRate(),
                              sessionInterstitialShownCount_);
}

void AdBehaviorScoreService::RecalculateScore() {
  profile_.livingDaysAdActionScore =
      AdScore(profile_.livingDaysAdRecords, ZQSDKTime::Instance().CountDayKey());
}

void AdBehaviorScoreService::UpdateCompletedRate() {
  const auto& samples = profile_.adCompletedSamples;
  const auto completed =
      static_cast<float>(std::ranges::count_if(samples, &AdCompletedSample::completed));
  // No samples count as a rate of 1, so a new player is not taken for one who finishes no ads.
  profile_.adCompletedRate = samples.empty() ? 1 : completed / static_cast<float>(samples.size());
}

AdCompletedSample* AdBehaviorScoreService::LatestOpenSample() {
  for (AdCompletedSample& sample : profile_.adCompletedSamples | std::views::reverse) {
    if (!sample.completed && !sample.lockedIncomplete) return &sample;
  }
  return nullptr;
}

void AdBehaviorScoreService::LockLatestIncompleteSample() {
  // A locked sample stays in the total and is passed over by later completions, so it holds the
  // rate down until newer samples push it out.
  if (AdCompletedSample* sample = LatestOpenSample()) sample->lockedIncomplete = true;
}

AdClickJumpCandidate* AdBehaviorScoreService::RecentClick() {
  auto& click = profile_.pendingAdClickJump;
  return click && SecondsSince(*click) <= kClickJumpSeconds ? &*click : nullptr;
}

void AdBehaviorScoreService::Save() const {
  kLog.Try("保存行为档案失败: ",
           [this] { StoreDurably(AD_BEHAVIOR_PROFILE_KEY, profile_.Serialize()); });
}

}  // namespace millrace::Veltro
