#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "foundation/save/local_save.h"

namespace millrace {

// Unix seconds; 0 stands for "never".
using TimeStamp = std::int64_t;

// Amounts and time stamps are stored as decimal digits. Any other text reads as 0.
double LoadAmount(std::string_view key);
void SaveAmount(std::string_view key, double amount);
TimeStamp LoadTimeStamp(std::string_view key);

// A value that is written to the saved game whenever it is set: an int, a bool, an enum, a
// TimeStamp or an amount. An amount is a double, and is rounded to a whole number, halves to even.
template <class T>
class Saved {
 public:
  // Holds `fallback` until it is loaded or set.
  explicit Saved(std::string_view key, T fallback = T{})
      : key_(key), fallback_(fallback), value_(fallback) {}

  T Get() const { return value_; }

  void Set(T value) {
    value_ = value;
    if constexpr (std::same_as<T, double>) {
      value_ = RoundToEven(value);
      SaveAmount(key_, value_);
    } else if constexpr (std::same_as<T, TimeStamp>) {
      LocalSave::SetString(key_, std::to_string(value));
    } else {
      LocalSave::SetInt(key_, static_cast<int>(value));
    }
  }

  void Load() {
    if constexpr (std::same_as<T, double>) {
      value_ = LoadAmount(key_);
    } else if constexpr (std::same_as<T, TimeStamp>) {
      value_ = LoadTimeStamp(key_);
    } else if constexpr (std::same_as<T, bool>) {
      value_ = LocalSave::GetBool(key_, fallback_);
    } else {
      value_ = static_cast<T>(LocalSave::GetInt(key_, static_cast<int>(fallback_)));
    }
  }

  // For a level or a count, which a damaged save may hold out of range: a negative one reads as
  // the fallback, and one above `max` as `max`.
  void LoadUpTo(T max = kLargestCount) requires std::same_as<T, int> {
    Load();
    value_ = value_ < 0 ? fallback_ : std::min(value_, max);
  }

 private:
  static constexpr int kLargestCount = 1'000'000;

  std::string key_;
  T fallback_;
  T value_;
};

}  // namespace millrace
