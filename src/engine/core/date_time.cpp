/*
 * Converts between seconds since 1970 and calendar dates, clock times and text. The calendar work
 * is left to chrono, on whole days, while the time of day is plain arithmetic on the remaining
 * seconds. Parsing goes through small helpers that return nothing on bad input, so a DateTime is
 * built only from checked numbers.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/host.h"
#include "engine/core/strings.h"

namespace millrace {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;

// Splits seconds since midnight, which must not be negative: 3723 becomes 1:02:03.
struct TimeOfDay {
  explicit TimeOfDay(int seconds)
      : hour(seconds / kSecondsPerHour),
        minute(seconds % kSecondsPerHour / kSecondsPerMinute),
        second(seconds % kSecondsPerMinute) {}

  int hour;
  int minute;
  int second;
};

chrono::year_month_day CalendarDay(DateTime time) {
  // Rounds down, not toward zero, so that one second before the epoch falls on 31 December 1969.
  return chrono::sys_days(chrono::days(FloorToInt(time.SecondsSinceEpoch() / kSecondsPerDay)));
}

// Exactly three numbers, none negative.
std::optional<std::array<int, 3>> ParseTriple(std::string_view text, char separator) {
  const auto pieces = Split(text, separator);
  std::array<int, 3> numbers;
  if (pieces.size() != numbers.size()) return std::nullopt;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Text that is no number becomes -1 and is refused together with negative numbers.
    numbers[i] = ParseInt(pieces[i]).value_or(-1);
    if (numbers[i] < 0) return std::nullopt;
  }
  return numbers;
}

std::optional<DateTime> ExistingDate(int year, int month, int day) {
  // The ranges are checked first because chrono keeps months and days in small types that cannot
  // hold every int. Zeros and days such as 30 February are left to ok().
  if (year < 1 || year > kLastYear || month > 12 || day > 31) return std::nullopt;
  if (!(chrono::year(year) / month / day).ok()) return std::nullopt;
  return DateTime::FromDate(year, month, day);
}

std::optional<DateTime> ParseDate(std::string_view text) {
  // Slashes put the month first and dashes the year: 3/5/2024 and 2024-03-05 are the same day.
  if (const auto n = ParseTriple(text, '/')) return ExistingDate((*n)[2], (*n)[0], (*n)[1]);
  if (const auto n = ParseTriple(text, '-')) return ExistingDate((*n)[0], (*n)[1], (*n)[2]);
  return std::nullopt;
}

// Seconds since midnight. `half` is "AM", "PM" or empty.
std::optional<int> ParseTime(std::string_view text, std::string_view half) {
  const auto numbers = ParseTriple(text, ':');
  if (!numbers) return std::nullopt;
  auto [hour, minute, second] = *numbers;
  if (hour > (half.empty() ? 23 : 12) || minute > 59 || second > 59) return std::nullopt;
  if (EqualsIgnoringCase(half, "AM")) {
    // 12 AM is hour 0, and below 12 PM stays 12 while 1 PM becomes 13.
    hour %= 12;
  } else if (EqualsIgnoringCase(half, "PM")) {
    hour = hour % 12 + 12;
  } else if (!half.empty()) {
    return std::nullopt;
  }
  return hour * kSecondsPerHour + minute * kSecondsPerMinute + second;
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day) {
  const chrono::sys_days date = chrono::year(year) / month / day;
  return DateTime().AddDays(static_cast<int>(date.time_since_epoch().count()));
}

DateTime DateTime::UtcNow() { return DateTime(Host::Get().utcNow()); }

DateTime DateTime::Now() {
  const DateTime utc = UtcNow();
  // The offset is asked for this very moment, since a zone's offset can change during the year.
  return utc.AddSeconds(Host::Get().utcOffsetAt(utc.seconds_));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto words = Split(Trim(text), ' ');
  const auto date = ParseDate(words[0]);
  if (!date || words.size() > 3) return std::nullopt;
  if (words.size() == 1) return date;
  const auto time = ParseTime(words[1], words.size() == 3 ? words[2] : "");
  // A bad time spoils the whole text, even after a good date.
  return time ? std::optional(date->AddSeconds(*time)) : std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern) const {
  // Date() rounds down, so this is not negative even before 1970.
  const TimeOfDay time(TruncToInt(SecondsSince(Date())));
  const auto field = [&](char letter) -> std::optional<int> {
    switch (letter) {
      case 'y':
        return Year();
      case 'M':
        return Month();
      case 'd':
        return Day();
      case 'H':
        return time.hour;
      case 'h':
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        return (time.hour + 11) % 12 + 1;
      case 'm':
        return time.minute;
      case 's':
        return time.second;
      default:
        return std::nullopt;
    }
  };

  std::string text;
  while (!pattern.empty()) {
    // Takes the leading run of one repeated character; when nothing else follows, the run is the
    // whole rest.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    if (const auto number = field(run[0])) {
      // The width only pads: "MM" writes March as 03, and "M" still writes December as 12.
      text += fmt::format("{:0{}}", *number, run.size());
    } else if (run == "tt") {
      text += time.hour < 12 ? "AM" : "PM";
    } else {
      text += run;
    }
    pattern.remove_prefix(run.size());
  }
  return text;
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(*this).year()); }

int DateTime::Month() const { return static_cast<unsigned>(CalendarDay(*this).month()); }

int DateTime::Day() const { return static_cast<unsigned>(CalendarDay(*this).day()); }

DateTime DateTime::Date() const {
  return DateTime(std::floor(seconds_ / kSecondsPerDay) * kSecondsPerDay);
}

int DateTime::DaysSince(DateTime earlier) const {
  // 36 hours are 1 day, and 36 hours the other way are -1.
  return TruncToInt(SecondsSince(earlier) / kSecondsPerDay);
}

std::string FormatClock(double seconds) {
  // Whole days go before the cut to int, which keeps long times in range: 90061 seconds show as
  // 01:01:01.
  const TimeOfDay time(TruncToInt(std::fmod(std::abs(seconds), kSecondsPerDay)));
  return fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
}

}  // namespace millrace
