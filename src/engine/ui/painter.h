#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphics/image.h"

namespace millrace {

class Canvas;
class ModelPreview;

struct PanelShape {
  Rect rect;
  Color color;
  PanelStyle style;
  float fill = 1;
};

struct SpriteShape {
  const Sprite* sprite;
  Rect rect;
  Color color;
  float outline = 0;
  bool greyed = false;
  float fill = 1;
};

// One coat of a text: its shadow, its outline or its face.
struct TextInk {
  Color color;
  float grow = 0;  // Makes the letters fatter all round.
  Vec2 offset{0};
  bool tags = false;  // Whether colour tags hold over `color`.
};

// What graphics draw with. The platform implements the shapes; PaintAll walks the interface from
// back to front and keeps the state that they are drawn in.
class Painter {
 public:
  struct State {
    Mat4 toClip{1};  // From the space that shapes are given in.
    float alpha = 1;
    Rect scissor;  // Pixels.
    bool occluded = false;
    float canvasScale = 0;  // Pixels a unit of a screen canvas, before any node scales it.
  };

  virtual ~Painter() = default;

  // Every canvas, then the overlay.
  void PaintAll();

  virtual void DrawPanel(const PanelShape& panel) = 0;
  // Covers the screen, except for the panel's shape.
  virtual void DrawHole(const PanelShape& hole) = 0;
  virtual void DrawSprite(const SpriteShape& sprite) = 0;
  virtual void DrawText(const TextLayout& text, const TextInk& ink) = 0;
  virtual void DrawModels(const ModelPreview& preview) = 0;

  State state;

 private:
  void PaintNode(const Node& node, const Canvas& canvas, Mat4 worldToClip, State inherited);
  void PaintOverlay();
};

}  // namespace millrace
