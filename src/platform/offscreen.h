#pragma once

#include <memory>

#include "platform/picture.h"
#include "platform/render/quality.h"

namespace millrace {

// Draws frames without a display, for screenshots and tests:  Offscreen().Draw().SavePng(file);
// It is slow to make, so keep it for the next frame. Only one at a time, and none beside a window.
class Offscreen {
 public:
  // Throws PlatformError, a std::runtime_error, when there is no OpenGL ES 3.
  explicit Offscreen(const Quality& quality = Quality::Best());
  ~Offscreen();

  // The current frame at Host's screen size. GraphicsInfo then has its draws and triangles.
  Picture Draw();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace millrace
