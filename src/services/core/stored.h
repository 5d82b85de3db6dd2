#pragma once

// Writes to the saved game that the services share.

#include <limits>
#include <string>
#include <string_view>

#include "engine/store/prefs.h"

namespace millrace::Veltro {

inline void StoreDurably(std::string_view key, std::string text) {
  Prefs::SetString(key, std::move(text));
  Prefs::Save();
}

inline void ForgetDurably(std::string_view key) {
  Prefs::DeleteKey(key);
  Prefs::Save();
}

// One more. It stops at the largest int, which a damaged save may hold.
inline int NextCount(int count) {
  return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

}  // namespace millrace::Veltro
