#pragma once

#include <optional>

namespace millrace {

// What a frame may cost.
struct Quality {
  static constexpr Quality Best() { return {4, 2048, true}; }
  // What suits the device of the current context: less on one that draws in software.
  static Quality ForDevice();
  // The next step down; nothing at the last.
  std::optional<Quality> Lower() const;

  bool operator==(const Quality&) const = default;

  int samples = 0;        // Of anti-aliasing.
  int shadowMapSize = 0;  // 0 for no shadows.
  bool softShadows = false;
};

}  // namespace millrace
