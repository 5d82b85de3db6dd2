#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace millrace {

// Watches the pointer for a tap on the park: a press and a release at nearly one place, both clear
// of the interface.
class ParkTap {
 public:
  static constexpr float CLICK_DRAG_THRESHOLD = 6;  // Pixels.

  // Once a frame. True in the frame in which a tap ends.
  bool Update();
  void Reset() { mouseDownPos_.reset(); }

  // Whether the collider is under the pointer, even behind others. False for null.
  static bool Hits(const Collider* collider);

 private:
  std::optional<Vec2> mouseDownPos_;
};

}  // namespace millrace
