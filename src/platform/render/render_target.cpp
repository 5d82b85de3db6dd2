/*
 * Builds an off-screen framebuffer from two renderbuffers and copies its colour to another
 * framebuffer.
 */
#include "platform/render/render_target.h"

#include <fmt/core.h>

namespace millrace {

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size_(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // A count of 0 gives ordinary storage with one sample, which the renderer uses for its
    // resolved picture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw PlatformError(
        fmt::format("The graphics driver cannot draw a picture of {} x {}.", size.x, size.y));
  }
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Both rectangles are equal because a multisampled source cannot be scaled. Depth is not copied,
  // so the destination keeps its own.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace millrace
