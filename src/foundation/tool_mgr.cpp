/*
 * Shortens numbers by dividing them by 1000 until they are small enough, then adds the suffix for
 * that many divisions. The draws all go through Range, except for the coin toss, and the weighted
 * draw returns an index so that the templates in the header can share it.
 */
#include "foundation/tool_mgr.h"

#include <fmt/format.h>

#include <cmath>
#include <numeric>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/math/random.h"
#include "foundation/tables/ref_rows.h"

namespace millrace {
namespace {

constexpr double kUnitStep = 1000;

struct Scaled {
  double value;
  int divisions = 0;
};

// A number that is not finite is left as it is.
Scaled ScaleDown(double num, int unitCount) {
  // With three digits the limit is 1000, so 1234567 takes two divisions and leaves 1.234567.
  // Negative numbers never reach the limit and stay whole.
  const double limit = std::pow(10.0, std::max(unitCount, 0));
  Scaled scaled{num};
  while (std::isfinite(num) && scaled.value >= limit) {
    scaled.value /= kUnitStep;
    ++scaled.divisions;
  }
  return scaled;
}

}  // namespace

std::string ToolMgr::ACNum(double num, bool getFloat, int unitCount) {
  const auto [value, divisions] = ScaleDown(num, unitCount);
  if (divisions == 0) return FormatNumber(num, getFloat ? "#0.0" : "#0");
  // 1999 is scaled to 1.999 and cut to 1.99, where rounding would show 2.00.
  return FormatNumber(std::floor(value * 100) / 100, "#0.00").append(GetUnit(divisions));
}

std::string ToolMgr::ACNumToRound(double num, int unitCount) {
  const auto [value, divisions] = ScaleDown(num, unitCount);
  // Rounding comes after scaling, so 999600 shows as 1000 with the first suffix, not as 1 with the
  // second.
  return FormatNumber(value, "0").append(GetUnit(divisions));
}

std::string_view ToolMgr::GetUnit(int units) {
  // One division reads row 0, hence the units - 1 below.
  if (units < 1 || units >= std::ssize(RefUnits::cacheMap())) return {};
  const RefUnits* row = RefUnits::GetRef(units - 1);
  return row ? std::string_view(row->Part) : std::string_view();
}

std::string ToolMgr::GetTimeDesc(float seconds, bool containZero) {
  if (seconds == 0 && !containZero) return "--:--";
  // Negative times show as 00:00, and minutes run past 59: 3725 seconds give 62:05.
  const int whole = std::max(TruncToInt(seconds), 0);
  return fmt::format("{:02}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

TaskHandle ToolMgr::DelayCallBack(const Tracked* owner, Action action, float delayTime) {
  return action ? CallAfter(delayTime, owner, std::move(action)) : TaskHandle();
}

// The sum is made in double because max + 1 would overflow for the largest int.
int ToolMgr::RangeWithMax(int min, int max) { return Range(min, TruncToInt(max + 1.0)); }

int ToolMgr::Range(int min, int max) { return Rng().Range(min, max); }

int ToolMgr::RandomRange(std::span<const int> list) {
  if (!CheckNotEmpty(list.size())) return 0;
  return list.size() == 1 ? list[0] : RangeWithMax(list[0], list[1]);
}

bool ToolMgr::RangeTrueOrFalse() { return Rng().Value() >= 0.5f; }

bool ToolMgr::CheckNotEmpty(std::size_t count) {
  if (count == 0) Log::Error("getrandom list is null");
  return count > 0;
}

std::optional<std::size_t> ToolMgr::WeightedIndex(std::size_t count, std::span<const int> weights) {
  if (!CheckNotEmpty(count)) return std::nullopt;
  // A single item wins whatever its weight.
  if (count == 1) return 0;
  if (count != weights.size()) {
    Log::Error("list and weight count is unique");
    return 0;
  }
  // Each weight takes its share of the draw: with 2, 0 and 3, a draw of 0 or 1 gives index 0 and 2
  // to 4 give index 2. A weight of 0 is passed over, since left must fall below zero.
  double left = Range(0, TruncToInt(std::accumulate(weights.begin(), weights.end(), 0.0)));
  for (std::size_t i = 0; i < count; ++i) {
    left -= weights[i];
    if (left < 0) return i;
  }
  return std::nullopt;
}

}  // namespace millrace
