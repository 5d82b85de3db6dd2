#pragma once

#include <memory>

#include "engine/core/math.h"
#include "platform/render/gl.h"
#include "platform/render/quality.h"

namespace millrace {


class Node;
struct View;

// Draws the scene as the main camera sees it: shadows, the solid world, what is transparent, and
// then the interface. Drawing changes nothing in the game. Needs a current OpenGL ES 3 context.
class Renderer {
 public:
  explicit Renderer(const Quality& quality);
  ~Renderer();

  // Draws a frame of Host's screen size into the framebuffer `target`, which has a depth buffer.
  void Draw(GLuint target);

  // For the interface: draws the running models and particles at and below `root` over what is
  // there, inside `clip` (pixels from the bottom left). They are lit as the game's camera would see
  // them. Afterwards depth test, culling and scissor are off, and the caller has to set its own
  // program, vertex array and blending again.
  void DrawInset(Node& root, const Mat4& view, const Mat4& projection, const Rect& clip);

  const Quality& GetQuality() const { return quality_; }
  void SetQuality(const Quality& quality);

 private:
  struct Passes;

  void DrawShadows(const View& camera);
  void DrawWorld(const View& camera);
  // World canvases, then screen canvases. The frame's framebuffer and viewport are set, the world's
  // depth is still there, and depth test, culling, scissor and blending are off.
  void DrawInterface();

  Quality quality_;
  std::unique_ptr<Passes> passes_;
};

}  // namespace millrace
