#pragma once

#include <span>

#include "platform/render/ui/ui_batcher.h"

namespace millrace {

class Renderer;

// Draws every canvas and the overlay over the world.
class UiPass {
 public:
  UiPass();

  // Collects the frame's interface, and draws it up to the last piece that needs the world's depth
  // or anti-aliasing. The renderer draws the models that are shown inside windows.
  void DrawLower(Renderer& renderer);
  // The rest, which smooths its own edges and so can go to a framebuffer of one sample.
  void DrawUpper(Renderer& renderer);
  // After DrawLower: draws nothing, but in every way, so that the driver finishes its shaders.
  void WarmUp(Renderer& renderer) const;

 private:
  void Upload();
  void Draw(std::span<const UiBatcher::Batch> batches, Renderer& renderer) const;
  void Bind(const GlProgram& program) const;

  GlProgram program_;
  GlProgram solidProgram_;
  GlVertexArray vertexArray_;
  GlBuffer vertices_;
  GlBuffer indices_;
  std::size_t indexedQuads_ = 0;
  std::size_t lowerBatches_ = 0;
  PictureCache pictures_;
  UiBatcher batcher_{pictures_};
};

}  // namespace millrace
