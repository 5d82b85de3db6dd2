#pragma once

#include <memory>

#include "engine/math/math.h"
#include "platform/render/gl.h"
#include "platform/render/quality.h"

namespace millrace {

class Node;
struct Lighting;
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

  // A driver finishes a shader only when it first draws with it, which takes long. This has that
  // happen behind the loading screen, and not when the first belt or preview appears.
  void WarmUpShaders(const View& camera);
  Lighting Sunlight() const;
  void DrawShadows(const View& camera);
  void DrawWorld(const View& camera);

  Quality quality_;
  std::unique_ptr<Passes> passes_;
};

}  // namespace millrace
