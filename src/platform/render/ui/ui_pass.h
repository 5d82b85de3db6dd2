#pragma once

#include "platform/render/ui/ui_batcher.h"

namespace millrace {

class Renderer;

// Draws every canvas and the overlay over the world.
class UiPass {
 public:
  UiPass();

  // The renderer draws the models that are shown inside windows.
  void Draw(Renderer& renderer);

 private:
  void Upload();
  void Bind() const;

  GlProgram program_;
  GlVertexArray vertexArray_;
  GlBuffer vertices_;
  GlBuffer indices_;
  std::size_t indexedQuads_ = 0;
  PictureCache pictures_;
  UiBatcher batcher_{pictures_};
};

}  // namespace millrace
