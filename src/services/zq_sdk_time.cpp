/*
 * Keeps two clocks of play and stores them between runs. Awake loads the first-open time and the
 * active seconds, Start recognises a first run and sets up the minute count, and Update then
 * advances both clocks. Whole minutes drive the analytics events and the day mark, while active
 * seconds grow only with focus and without a pause. Active seconds are saved at intervals, at
 * certain hour marks, and when the game loses focus, pauses or quits.
 */
#include "services/zq_sdk_time.h"

#include <fmt/format.h>

#include "engine/core/frame_time.h"
#include "engine/core/strings.h"
#include "engine/store/prefs.h"
#include "services/analytics/zq_milestone_tracker.h"
#include "services/core/stored.h"
#include "services/core/ticks.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr int TEN_MINUTE_CUTDOWN = 10;
constexpr int TIME_LIMIT = 300;  // Minutes, after which they are no longer reported.
constexpr int MAX_TIME = 49;     // The last minute of the first day's own event.
constexpr double ACTIVE_TIME_SAVE_INTERVAL_SECONDS = 300;

constexpr char MINUTES_EVENT[] = "minutes";
constexpr char TEN_MINUTES_EVENT[] = "minutes_10";
constexpr char THOUSAND_MINUTES_EVENT[] = "minutes_thousand";

// These strings name values already stored on players' devices; under a changed key the old value
// would no longer be found.
constexpr char PRECISE_FIRST_OPEN_UTC_TICKS_KEY[] = "ZQSDK_PRECISE_FIRST_OPEN_UTC_TICKS";
constexpr char ACTIVE_PLAY_SECONDS_KEY[] = "ZQSDK_ACTIVE_PLAY_SECONDS";
constexpr char COUNT_MINUTE_KEY[] = "ZQSDK_COUNT_MINUTE_KEY";
constexpr char COUNT_TEN_MINUTE_KEY[] = "COUNT_TEN_MINUTE_KEY";
constexpr char FIRST_ZQSDK_TIME_KEY[] = "ZQSDK_FIRST_TIME_KEY";
constexpr char COUNT_DAY_KEY[] = "ZQSDK_COUNT_DAY_KEY";

DateTime UtcToday() { return DateTime::UtcNow().Date(); }

std::optional<DateTime> StoredFirstDate() {
  return DateTime::Parse(Prefs::GetString(FIRST_ZQSDK_TIME_KEY));
}

void StoreActivePlay(double seconds) {
  // Stored as text to keep the full double, since fmt writes the shortest form that reads back as
  // the same number.
  StoreDurably(ACTIVE_PLAY_SECONDS_KEY, fmt::to_string(seconds));
}

// An install that has only a first date is taken to have begun at the end of that day.
DateTime LoadPreciseFirstOpen() {
  const auto ticks = ParseInt64(Prefs::GetString(PRECISE_FIRST_OPEN_UTC_TICKS_KEY));
  if (const auto stored = FromTicks(ticks.value_or(-1))) return *stored;

  DateTime estimate = DateTime::UtcNow();
  // The earlier of the two wins. A first date a week ago gives the midnight that ended that day; a
  // first date of today gives the present moment, since its midnight is still ahead.
  if (const auto date = StoredFirstDate()) estimate = std::min(estimate, date->Date().AddDays(1));
  // Stored at once so that later starts return this same moment and do not estimate anew.
  StoreDurably(PRECISE_FIRST_OPEN_UTC_TICKS_KEY, std::to_string(ToTicks(estimate)));
  return estimate;
}

double LoadActivePlay() {
  const auto stored = ParseDouble(Prefs::GetString(ACTIVE_PLAY_SECONDS_KEY));
  if (stored && *stored >= 0) return *stored;

  // Without a usable total, the counted minutes stand in: 12 minutes become 720 seconds. A
  // negative count is treated as 0.
  const double estimate = double{kSecondsPerMinute} * std::max(0, Prefs::GetInt(COUNT_MINUTE_KEY));
  StoreActivePlay(estimate);
  return estimate;
}

}  // namespace

void ZQSDKTime::SetCountMinutes(int minutes) {
  countMinutes_ = minutes;
  Prefs::SetInt(COUNT_MINUTE_KEY, minutes);
}

void ZQSDKTime::SetCount10Minutes(int steps) {
  count10Minutes_ = steps;
  Prefs::SetInt(COUNT_TEN_MINUTE_KEY, steps);
}

void ZQSDKTime::SetCountDayKey(int day) {
  countDayKey_ = day;
  Prefs::SetInt(COUNT_DAY_KEY, day);
}

void ZQSDKTime::SetFirstTime(DateTime date) {
  firstTime_ = date;
  Prefs::SetString(FIRST_ZQSDK_TIME_KEY, date.ToString());
}

DateTime ZQSDKTime::FirstTime() {
  // Falling back to today is remembered for this run only; SetFirstTime is what stores a date.
  if (!firstTime_) firstTime_ = StoredFirstDate().value_or(UtcToday());
  return *firstTime_;
}

int ZQSDKTime::LivingDays() { return UtcToday().DaysSince(FirstTime()); }

bool ZQSDKTime::CrossedActivePlayTimeFlushBoundary(double previous, double current) {
  // True for the one step that reaches 1, 2 or 3 hours: 3599.9 to 3600.1 seconds crosses the first
  // mark, while 3600.1 to 3600.2 crosses none.
  return std::ranges::any_of(std::array{1, 2, 3}, [=](int hours) {
    return CrossedBoundary(previous, current, hours * kSecondsPerHour);
  });
}

void ZQSDKTime::Awake() {
  SingletonMonoBehavior::Awake();
  preciseFirstOpenUtc_ = LoadPreciseFirstOpen();
  activePlaySeconds_ = LoadActivePlay();
  // Read at once, because the ad score may ask for it before the first frame.
  countDayKey_ = Prefs::GetInt(COUNT_DAY_KEY);
}

void ZQSDKTime::Start() {
  // The default of -1 tells a count that was never stored from a stored 0, so the block below runs
  // on the first start only and reports minute 0.
  countMinutes_ = Prefs::GetInt(COUNT_MINUTE_KEY, -1);
  count10Minutes_ = Prefs::GetInt(COUNT_TEN_MINUTE_KEY, -1);
  if (countMinutes_ < 0) {
    SetFirstTime(UtcToday());
    SetCountMinutes(0);
    SendMinuteEvents();
  }
  MarkDay();
}

void ZQSDKTime::Update() {
  if (TickTimer(countTime_, kSecondsPerMinute)) {
    CountMinute();
  }
  TickActivePlay();
}

void ZQSDKTime::CountMinute() {
  SetCountMinutes(NextCount(countMinutes_));
  ZQMilestoneTracker::OnActiveMinutes(countMinutes_);
  // Comes before the limit check, so milestones and ten-minute events go on after minute 300,
  // while the minute events and the day mark below stop there.
  if (countMinutes_ % TEN_MINUTE_CUTDOWN == 0) {
    SetCount10Minutes(NextCount(count10Minutes_));
    SDKBundle::TrackSingularCustomEvent(TEN_MINUTES_EVENT);
  }
  if (countMinutes_ >= TIME_LIMIT) return;
  // Sent before the day is marked, so the minute in which the UTC date changes is still reported
  // as part of the first day.
  SendMinuteEvents();
  MarkDay();
}

void ZQSDKTime::SendMinuteEvents() const {
  SDKBundle::TrackCustomEvent(THOUSAND_MINUTES_EVENT, {countMinutes_});
  // The first-day event covers minutes 0 to 49 and ends early once a later day has been marked.
  if (countDayKey_ <= 0 && countMinutes_ <= MAX_TIME) {
    SDKBundle::TrackCustomEvent(MINUTES_EVENT, {countMinutes_});
  }
}

void ZQSDKTime::MarkDay() {
  // On the first day this writes 0, which leaves the check open for the next minute. Coming back
  // three days later writes 3, and from then on the value stays.
  if (countDayKey_ <= 0) SetCountDayKey(LivingDays());
}

void ZQSDKTime::TickActivePlay() {
  if (isApplicationPaused_ || !hasApplicationFocus_) return;
  // The first frame after a return would count the time away.
  if (std::exchange(skipNextActiveTimeFrame_, false)) return;
  const float seconds = FrameTime::UnscaledDelta();
  // The total is stored and added to across runs, so a single NaN or infinite frame would spoil it
  // for good.
  if (!std::isfinite(seconds) || seconds <= 0) return;

  const double previous = activePlaySeconds_;
  activePlaySeconds_ += seconds;
  activePlaySecondsSinceCache_ += seconds;
  // Crossing an hour mark saves at once; otherwise a save comes after 300 seconds of unsaved play,
  // which limits what a sudden end of the process can lose.
  if (CrossedActivePlayTimeFlushBoundary(previous, activePlaySeconds_) ||
      activePlaySecondsSinceCache_ >= ACTIVE_TIME_SAVE_INTERVAL_SECONDS) {
    SaveActivePlay();
  }
}

void ZQSDKTime::OnApplicationFocus(bool focused) {
  hasApplicationFocus_ = focused;
  OnActivityChanged(focused);
}

void ZQSDKTime::OnApplicationPause(bool paused) {
  isApplicationPaused_ = paused;
  OnActivityChanged(!paused);
}

// Focus and pause both end here, and one trip away may raise both. The second save then finds
// nothing unsaved, and setting the skip flag twice still skips one frame.
void ZQSDKTime::OnActivityChanged(bool active) {
  if (active) {
    skipNextActiveTimeFrame_ = true;
  } else {
    SaveActivePlay();
  }
}

void ZQSDKTime::SaveActivePlay() {
  // Clears the unsaved seconds and tests their old value in one step, so repeated calls write
  // once. What is written is the whole total, not the increment.
  if (std::exchange(activePlaySecondsSinceCache_, 0) > 0) StoreActivePlay(activePlaySeconds_);
}

}  // namespace millrace::Veltro
