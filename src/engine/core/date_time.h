#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace millrace {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// What a calendar and a wall clock show, in no particular zone: every day has 24 hours.
class DateTime {
 public:
  // 1 January 1970, midnight.
  DateTime() = default;
  explicit DateTime(double secondsSinceEpoch) : seconds_(secondsSinceEpoch) {}
  static DateTime FromDate(int year, int month, int day);

  // By the host's clock and zone.
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }

  // Reads "M/d/yyyy" or "yyyy-MM-dd", then optionally "h:mm:ss" and "AM" or "PM". Nothing for any
  // other text or a day that does not exist.
  static std::optional<DateTime> Parse(std::string_view text);
  // "3/5/2024 1:07:09 PM".
  std::string ToString() const { return ToString("M/d/yyyy h:mm:ss tt"); }
  // Runs of y, M, d, H, h, m and s are numbers of at least that width; "tt" is AM or PM.
  std::string ToString(std::string_view pattern) const;

  double SecondsSinceEpoch() const { return seconds_; }
  int Year() const;
  int Month() const;
  int Day() const;
  // The midnight that began its day.
  DateTime Date() const;
  DateTime AddSeconds(double seconds) const { return DateTime(seconds_ + seconds); }
  DateTime AddDays(int days) const { return AddSeconds(double{kSecondsPerDay} * days); }
  double SecondsSince(DateTime earlier) const { return seconds_ - earlier.seconds_; }
  // Whole days, cut toward zero.
  int DaysSince(DateTime earlier) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  double seconds_ = 0;
};

// "hh:mm:ss" of a length of time, without its sign, its fraction and any whole days.
std::string FormatClock(double seconds);

}  // namespace millrace
