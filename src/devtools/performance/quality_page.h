#pragma once

#include <string>

#include "devtools/performance/panel_controls.h"

namespace millrace {

// The page of the performance panel that tells how the renderer is set and what the device can do.
// Its button is red while a costly setting is on.
class PerformanceTesting_Quility : public Tracked {
 public:
  explicit PerformanceTesting_Quility(const Node& root);

  // Fills the labels. True when a costly setting is on.
  bool Quility();
  // For the number of times that textures are halved.
  static std::string TextureLimitName(int limit);

 private:
  void ToggleLayer();
  void SetLine(int index, std::string text);
  // A setting that costs time unless it is 0. True when it does.
  bool SetCostLine(int index, std::string_view format, int value);

  Handle<Image> openImage_;
  Handle<Node> layer_;
};

}  // namespace millrace
