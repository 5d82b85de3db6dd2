#include "economy/saved.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "foundation/nq_tools.h"

#include <limits>

namespace millrace {

namespace {

// The year 9999 ends here. Differences of stamps up to this cannot overflow.
constexpr TimeStamp kLatestStamp = 253'402'300'799;
// Far beyond the last factory, and far enough below infinity for any sum and boost.
constexpr double kLargestAmount = 1e300;

}  // namespace

double LoadAmount(std::string_view key) {
  const double amount = NQTools::TryDoubleParse(LocalSave::GetString(key, "0")).value_or(0);
  return std::clamp(amount, 0.0, kLargestAmount);
}

void SaveAmount(std::string_view key, double amount) {
  // Infinity would be read back as 0.
  amount = std::min(amount, std::numeric_limits<double>::max());
  // Every digit, so that a restart finds the very same number. Adding 0 turns -0 into 0.
  LocalSave::SetString(key, fmt::format("{:.0f}", RoundToEven(amount) + 0.0));
}

TimeStamp LoadTimeStamp(std::string_view key) {
  const TimeStamp stamp = ParseInt64(LocalSave::GetString(key)).value_or(0);
  return stamp >= 0 && stamp <= kLatestStamp ? stamp : 0;
}

}  // namespace millrace
