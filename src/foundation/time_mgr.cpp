/*
 * Keeps the minutes played and the day of the last reset, both saved on each change, and advances
 * them from Update once Init has loaded them. The countdown sent every second also performs the
 * daily reset, because asking for it checks the day first.
 */
#include "foundation/time_mgr.h"

#include <limits>

#include "engine/core/frame_time.h"
#include "foundation/messages/send.h"
#include "foundation/save/local_save.h"
#include "foundation/tables/ref_enums.h"

namespace millrace {

void TimeMgr::Init() {
  countMinute_ = LocalSave::GetInt(COUNT_MINUTE_KEY);
  // Without a readable saved date yesterday is assumed, so the first check starts a new day.
  lastDateTime_ =
      DateTime::Parse(LocalSave::GetString(LAST_DATE_TIME)).value_or(DateTime::Today().AddDays(-1));
  hasInit_ = true;
}

void TimeMgr::Update(double factoriesPerSecondIncome) {
  if (!hasInit_) return;
  if (TickTimer(secondTime_, 1)) {
    Send::SendMsg(SendType::RefreshSecondTime, GetNexDayIntervalDes());
  }

  // Without an income countTime_ stands still but keeps the part of a minute already gathered.
  if (factoriesPerSecondIncome == 0) return;
  if (TickTimer(countTime_, kSecondsPerMinute)) {
    if (countMinute_ < std::numeric_limits<int>::max()) SetCountMinute(countMinute_ + 1);
    Send::SendMsg(SendType::MissionValueAdd, MissionType::PlayTime, 1.0, 0);
  }
}

std::int64_t TimeMgr::GetTimeStamp(DateTime utc, bool inSeconds) {
  // A half goes to the even neighbour: 2.5 seconds give 2, and 3.5 give 4.
  return static_cast<std::int64_t>(RoundToEven(utc.SecondsSinceEpoch() * (inSeconds ? 1 : 1000)));
}

std::string TimeMgr::GetNexDayIntervalDes() {
  if (IsDayInterval()) return FormatClock(0);
  return FormatClock(lastDateTime_.AddDays(1).SecondsSince(DateTime::Now()));
}

bool TimeMgr::IsDayInterval() {
  const DateTime today = DateTime::Today();
  // When the clock is set back the difference is negative, and no reset comes until the saved day
  // is over.
  if (today.DaysSince(lastDateTime_) <= 0) return false;
  // The day is recorded first: a receiver that asks for the countdown must not reset it again.
  SetLastDateTime(today);
  Send::SendMsg(SendType::RefreshDaily);
  return true;
}

void TimeMgr::SetCountMinute(int minutes) {
  countMinute_ = minutes;
  LocalSave::SetInt(COUNT_MINUTE_KEY, minutes);
}

void TimeMgr::SetLastDateTime(DateTime date) {
  lastDateTime_ = date;
  LocalSave::SetString(LAST_DATE_TIME, date.ToString());
}

}  // namespace millrace
