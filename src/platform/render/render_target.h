#pragma once

#include "platform/render/gl.h"

namespace millrace {

// A framebuffer with colour and depth, apart from any window.
class RenderTarget {
 public:
  RenderTarget(glm::ivec2 size, int samples);

  GLuint Framebuffer() const { return framebuffer_; }
  glm::ivec2 Size() const { return size_; }
  // To a framebuffer of the same size, which it leaves bound. Several samples can be resolved only
  // into another RenderTarget, because a window's format may differ.
  void CopyTo(GLuint framebuffer) const;

 private:
  glm::ivec2 size_;
  GlRenderbuffer color_;
  GlRenderbuffer depth_;
  GlFramebuffer framebuffer_;
};

}  // namespace millrace
