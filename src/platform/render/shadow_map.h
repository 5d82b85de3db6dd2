#pragma once

#include "platform/render/gl.h"
#include "platform/render/view.h"

namespace millrace {

// The world's depth as the sun sees it, over just the ground that a camera sees.
class ShadowMap {
 public:
  explicit ShadowMap(int size);

  // Aims it, and makes it the cleared target of what is drawn next. Gives the sun's view.
  View Begin(const View& camera, Vec3 toSun);
  // Hands it to a program in use that has the shadow uniforms of the model shaders.
  void Feed(const GlProgram& program, bool soft) const;

 private:
  int size_;
  GlTexture depth_;
  GlFramebuffer framebuffer_;
  Mat4 worldToMap_{1};
  Vec2 extent_{1};  // In world units.
};

}  // namespace millrace
