#pragma once

#include <string>

#include "engine/core/global.h"

namespace millrace {

// What the renderer tells the game about itself. It keeps these defaults when nothing is drawn.
struct GraphicsInfo {
  static GraphicsInfo& Get() { return Global<GraphicsInfo>(); }

  std::string device = "None";
  std::string version;
  int samples = 0;        // Of anti-aliasing.
  int shadowMapSize = 0;  // 0 without shadows.
  bool computeShaders = false;
  // Of the last frame drawn, all passes together.
  int draws = 0;
  int triangles = 0;
};

}  // namespace millrace
