#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// Short texts for huge numbers and for times, delayed calls, and draws from the game's random
// stream. It has no state, so Instance() may be left out.
class ToolMgr : public Singleton<ToolMgr> {
 public:
  // "999", then "1.23K": cut to two decimals, never rounded up, with a suffix from the units table.
  // `getFloat` gives small numbers one decimal; `unitCount` is how many digits count as small.
  static std::string ACNum(double num, bool getFloat = false, int unitCount = 3);
  // "1K": the same, rounded to a whole number.
  static std::string ACNumToRound(double num, int unitCount = 3);
  // The suffix for that many divisions by 1000; empty beyond the table's last row but one.
  static std::string_view GetUnit(int units);
  // "mm:ss"; "--:--" for exactly 0 unless `containZero`.
  static std::string GetTimeDesc(float seconds, bool containZero = true);

  // After that much scaled time, in the next frame at the earliest, unless `owner` is gone by then.
  static TaskHandle DelayCallBack(const Tracked* owner, Action action, float delayTime);

  // Both ends included; `min` when max is min - 1.
  static int RangeWithMax(int min, int max);
  // `max` excluded.
  static int Range(int min, int max);
  // From the first element to the second, both included; the only one of a list of one.
  static int RandomRange(std::span<const int> list);
  static bool RangeTrueOrFalse();

  // Nothing for an empty list, which is logged, or when all weights are 0.
  template <class T>
  static std::optional<T> RandomWithWeight(const std::vector<T>& list,
                                           std::span<const int> weights) {
    const auto index = WeightedIndex(list.size(), weights);
    return index ? std::optional(list[*index]) : std::nullopt;
  }
  template <class T>
  static std::optional<T> RandomAndRemove(std::vector<T>& list) {
    if (!CheckNotEmpty(list.size())) return std::nullopt;
    const auto drawn = list.begin() + Range(0, static_cast<int>(list.size()));
    T element = std::move(*drawn);
    list.erase(drawn);
    return element;
  }

 private:
  static bool CheckNotEmpty(std::size_t count);
  static std::optional<std::size_t> WeightedIndex(std::size_t count, std::span<const int> weights);
};

}  // namespace millrace
