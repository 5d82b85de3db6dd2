#pragma once

#include <vector>

#include "engine/ui/painter.h"
#include "platform/render/ui/picture_cache.h"
#include "platform/render/ui/ui_shader.h"

namespace millrace {

// Turns what the interface paints into quads, in as few batches as its clipping allows.
class UiBatcher : public Painter {
 public:
  struct Batch {
    Rect scissor;
    bool occluded = false;
    bool solid = false;  // Its quads are of one colour each, up to their edges.
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    // In place of quads: the models below this node.
    Node* models = nullptr;
    Mat4 view{1};
    Mat4 projection{1};
  };

  explicit UiBatcher(PictureCache& pictures) : pictures_(pictures) {}

  // Replaces the quads and batches with those of the interface as it is now.
  void Collect();
  // Four for each quad.
  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  void DrawPanel(const PanelShape& panel) override;
  void DrawHole(const PanelShape& hole) override;
  void DrawSprite(const SpriteShape& sprite) override;
  void DrawText(const TextLayout& text, const TextInk& ink) override;
  void DrawModels(const ModelPreview& preview) override;

  // `uv` gives the values at the two corners of `rect`. Nothing for a quad that cannot be seen.
  void AddQuad(Rect rect, Rect uv, UiVertex vertex, bool solid = false);
  // A shape whose uv counts from `center`, as three by three quads: `middle` and those round it.
  // Either the middle or the rest is solid.
  void AddSplitShape(Rect quad, Rect middle, Vec2 center, const UiVertex& vertex, bool solidMiddle);
  // The pixels that a rectangle of the current space takes up, as far as the scissor lets it.
  Rect VisiblePart(Rect rect) const;
  float PixelsPerUnit() const;
  std::uint32_t Pack(Color color) const;

  PictureCache& pictures_;
  std::vector<UiVertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace millrace
