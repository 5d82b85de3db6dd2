#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace millrace {

struct OverlayStyle {
  float size = 20;  // Pixels.
  bool bold = false;
  Color color;
};

// Labels for developers that need no node: each is drawn over everything, for the frame in which it
// was asked for.
class Overlay {
 public:
  struct Entry {
    Vec2 position;
    std::string text;
    OverlayStyle style;
  };

  // `position` is the label's top left corner, in pixels from the top left of the screen.
  static void Label(Vec2 position, std::string text, const OverlayStyle& style = {});
  static Vec2 Measure(std::string_view text, const OverlayStyle& style = {});

  static const std::vector<Entry>& Labels();
  static void Clear();

 private:
  std::vector<Entry> labels_;
};

}  // namespace millrace
