#pragma once

// The services store instants as ticks: steps of 100 ns since 1 January of the year 1, UTC.

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/date_time.h"

namespace millrace::Veltro {

inline constexpr double kTicksPerSecond = 1e7;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
inline constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // The end of the year 9999.

inline std::int64_t ToTicks(DateTime time) {
  return kUnixEpochTicks + std::llround(time.SecondsSinceEpoch() * kTicksPerSecond);
}

// Nothing for a count that is no date.
inline std::optional<DateTime> FromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond);
}

inline std::int64_t UtcNowTicks() { return ToTicks(DateTime::UtcNow()); }

}  // namespace millrace::Veltro
