#pragma once

#include "engine/core/host.h"
#include "engine/ui/rect_transform.h"

namespace millrace::SafeAreaPlugin {

// A choice among the screen's four edges.
struct Sides {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
};

// Pixels from those edges to the safe area, and 0 for the others.
inline Insets ScreenMargins(Sides sides) {
  const Host& host = Host::Get();
  const Vec2 low = host.safeArea.min;
  const Vec2 high = host.screenSize - host.safeArea.max;
  return {.left = sides.left ? low.x : 0,
          .top = sides.top ? high.y : 0,
          .right = sides.right ? high.x : 0,
          .bottom = sides.bottom ? low.y : 0};
}

}  // namespace millrace::SafeAreaPlugin
