/*
 * Walks the canvases that have a camera from back to front, draws their nodes depth first, and
 * puts the overlay labels on top. Alpha, scissor and matrix go down the tree by value, so a change
 * at one node reaches what is below it but not its siblings. `state` is set afresh before each
 * graphic paints, as the shapes are drawn in it.
 */
#include "engine/ui/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/overlay.h"

namespace millrace {
namespace {

constexpr float kOverlayOutline = 0.1f;  // In sizes.
constexpr float kOverlayBoldness = 0.02f;

Rect WholeScreen() { return {{0, 0}, Host::Get().screenSize}; }

// The shift of center * (1 - scale) keeps the center where it is: at 10 with scale 0.9 it is 1,
// and 1 + 0.9 * 10 is 10 again.
Mat4 ScaleAbout(Vec3 center, float scale) {
  return Compose(center * (1 - scale), kNoRotation, Vec3(scale));
}

}  // namespace

void Painter::PaintAll() {
  for (const Canvas* canvas : Canvas::BackToFront()) {
    const Handle<Camera> camera = canvas->GetCamera();
    if (!camera) continue;
    PaintNode(canvas->GetNode(), *canvas, camera->Projection() * camera->View(),
              {.scissor = WholeScreen(),
               .occluded = canvas->occluded,
               .canvasScale = canvas->mode == CanvasMode::Screen ? canvas->ScaleFactor() : 0});
  }
  PaintOverlay();
}

void Painter::PaintNode(const Node& node, const Canvas& canvas, Mat4 worldToClip, State inherited) {
  if (!canvas.Owns(node)) return;
  if (const auto group = node.Get<CanvasGroup>()) inherited.alpha *= Clamp01(group->alpha);
  if (inherited.alpha == 0) return;
  // The scale goes into the matrix and not into the node, so the children scale with the button
  // while its RectTransform stays as it was.
  if (const auto button = node.Get<Button>(); button && button->DrawnScale() != 1) {
    worldToClip *= ScaleAbout(node.Get<RectTransform>()->WorldCenter(), button->DrawnScale());
  }

  for (const auto& component : node.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (!graphic || !graphic->IsRunning()) continue;
    state = inherited;
    state.toClip = worldToClip * node.WorldMatrix();
    graphic->Paint(*this);
  }

  // Comes after the node's own graphics, so a mask cuts only the children. The outer max keeps the
  // scissor from turning inside out when two masks do not meet.
  if (node.Get<RectMask>()) {
    const Rect mask = node.Get<RectTransform>()->ScreenRect();
    Rect& scissor = inherited.scissor;
    scissor.min = glm::max(scissor.min, mask.min);
    scissor.max = glm::max(scissor.min, glm::min(scissor.max, mask.max));
  }
  for (const auto& child : node.OwnedChildren()) PaintNode(*child, canvas, worldToClip, inherited);
}

void Painter::PaintOverlay() {
  const Vec2 screen = Host::Get().screenSize;
  // Y runs from 0 at the top to minus the height at the bottom, so a label 30 pixels down is laid
  // out at y = -30.
  state = {.toClip = glm::ortho(0.f, screen.x, -screen.y, 0.f), .scissor = WholeScreen()};
  for (const auto& [position, text, style] : Overlay::Labels()) {
    const Vec2 corner(position.x, -position.y);
    const TextLayout layout =
        LayOutText(text, {.size = style.size, .align = TextAlign::TopLeft}, {corner, corner});
    // The outline, 2 pixels wide at size 20, goes first so that the face lies over it.
    DrawText(layout, {{0, 0, 0, style.color.a}, style.size * kOverlayOutline});
    DrawText(layout, {style.color, style.bold ? style.size * kOverlayBoldness : 0, {0, 0}, true});
  }
}

}  // namespace millrace
