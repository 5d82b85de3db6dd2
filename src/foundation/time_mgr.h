#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// The game's clock: time stamps, a tick each second, the daily reset, and the minutes played.
class TimeMgr : public Singleton<TimeMgr> {
 public:
  static constexpr std::string_view COUNT_MINUTE_KEY = "CountMinute";
  static constexpr std::string_view LAST_DATE_TIME = "LAST_DATE_TIME";

  void Init();
  // Minutes of play count only while the factories have an income.
  void Update(double factoriesPerSecondIncome);

  // Unix time in seconds or else milliseconds, rounded to the nearest.
  std::int64_t GetTimeStamp(bool inSeconds = true) const {
    return GetTimeStamp(DateTime::UtcNow(), inSeconds);
  }
  static std::int64_t GetTimeStamp(DateTime utc, bool inSeconds = true);
  static DateTime TimeSpanToDateTime(std::int64_t seconds) {
    return DateTime(static_cast<double>(seconds));
  }
  static std::string GetTimeDesc() { return DateTime::Now().ToString(); }

  // "hh:mm:ss" until the next local day. Performs the daily reset if that is due.
  std::string GetNexDayIntervalDes();
  // True when a new local day has begun, after sending RefreshDaily for it.
  bool IsDayInterval();

  int CountMinute() const { return countMinute_; }
  void SetCountMinute(int minutes);
  // The midnight of the last daily reset.
  DateTime LastDateTime() const { return lastDateTime_; }
  void SetLastDateTime(DateTime date);

 private:
  int countMinute_ = 0;
  DateTime lastDateTime_;
  float secondTime_ = 1;  // So that the first frame ticks.
  float countTime_ = 0;
  bool hasInit_ = false;
};

}  // namespace millrace
