/*
 * Fits screen canvases to the UI camera's view, picks the camera that sees each canvas and sorts
 * the running ones for drawing. A canvas is in the roster that BackToFront sorts from its OnEnable
 * to its OnDisable. The scale factor ties the parts together: it sets how many units the screen
 * holds, and FitToScreen then scales the node so that those units fill the view at planeDistance.
 * The factor comes from the node's CanvasScaler or from its defaults, but a canvas behind the
 * world takes it from the canvas above.
 */
#include "engine/ui/canvas.h"

#include "engine/core/host.h"
#include "engine/core/roster.h"
#include "engine/resources/fields.h"

namespace millrace {
namespace {

constexpr std::string_view kUiCameraTag = "UICamera";

// The first key of the order of drawing.
int DrawingLayer(const Canvas& canvas) {
  if (canvas.mode == CanvasMode::Screen) return canvas.behindWorld ? 1 : 3;
  return canvas.occluded ? 0 : 2;
}

// The canvas that a part of a window lies on; empty for a canvas of its own.
Handle<Canvas> Outer(const Canvas& canvas) {
  const Handle<Node> parent = canvas.GetNode().Parent();
  // The search starts at the parent because Of also looks at the node itself: it would find this
  // same canvas, and ScaleFactor would call itself without end.
  return canvas.behindWorld && parent ? Canvas::Of(*parent) : nullptr;
}

// Stands in until the scene has a UI camera of its own. It is no part of the scene's tree.
struct DefaultUiCamera {
  Node node{"UICamera"};
  Handle<Camera> camera = node.Add<Camera>();
};

}  // namespace

const RegisterComponent<Canvas> kCanvas;
const RegisterComponent<CanvasScaler> kCanvasScaler;
const RegisterComponent<CanvasGroup> kCanvasGroup;
const RegisterComponent<RectMask> kRectMask;

Camera& Canvas::UiCamera() {
  for (Camera* camera : Roster<Camera>::Members()) {
    if (camera->GetNode().Tag() == kUiCameraTag) return *camera;
  }
  return *Global<DefaultUiCamera>().camera;
}

Handle<Camera> Canvas::CameraFor(const Node& node) {
  const Handle<Canvas> canvas = Of(node);
  return canvas ? canvas->GetCamera() : nullptr;
}

std::vector<Canvas*> Canvas::BackToFront() {
  const Handle<Camera> eye = Camera::Main();
  const auto rank = [&eye](const Canvas* canvas) {
    const bool onScreen = canvas->mode == CanvasMode::Screen;
    // The camera's own position is not subtracted, since it would shift every depth by the same
    // amount and leave the order alone.
    const float depth =
        onScreen || !eye ? 0 : glm::dot(canvas->GetNode().Position(), eye->GetNode().Forward());
    // The sort is ascending, so the depth is negated to put far before near: depths 10 and 4
    // become -10 and -4. The serial settles ties, which std::ranges::sort would leave in no
    // certain order.
    return std::tuple(DrawingLayer(*canvas), canvas->sortOrder, -depth, canvas->serial_);
  };
  std::vector<Canvas*> canvases = Roster<Canvas>::Members();
  std::ranges::sort(canvases, {}, rank);
  return canvases;
}

Handle<Camera> Canvas::GetCamera() const {
  return mode == CanvasMode::Screen ? Handle(&UiCamera()) : Camera::Main();
}

bool Canvas::Owns(const Node& node) const {
  // The canvas's own node must pass although it carries a Canvas, or a walk would end where it
  // starts.
  return node.ActiveSelf() && (&node == &GetNode() || !node.Get<Canvas>());
}

float Canvas::ScaleFactor() const {
  if (const Handle<Canvas> outer = Outer(*this)) return outer->ScaleFactor();
  const Vec2 screen = Host::Get().screenSize;
  const Handle<CanvasScaler> scaler = GetNode().Get<CanvasScaler>();
  return scaler ? scaler->FactorFor(screen) : CanvasScaler().FactorFor(screen);
}

void Canvas::FitToScreen() {
  if (mode != CanvasMode::Screen || behindWorld) return;
  const float factor = ScaleFactor();
  const Vec2 screen = Host::Get().screenSize;
  // Both values are divisors below. Written as a negation, the test also turns away NaN.
  if (!(factor > 0 && screen.y > 0)) return;

  Node& node = GetNode();
  RectTransform::Of(node).SetSize(screen / factor);
  const Camera& camera = UiCamera();
  const Vec3 center = camera.ViewportToWorld({0.5f, 0.5f, planeDistance});
  // Twice the way from the centre of the view to its top edge, so it holds for the camera's
  // distance and zoom alike.
  const float height = 2 * Distance(center, camera.ViewportToWorld({0.5f, 1, planeDistance}));
  const Vec3 parentScale = node.Parent() ? node.Parent()->WorldScale() : kOne;
  node.SetPose(center, camera.GetNode().Rotation());
  // World units for one canvas unit, divided by the parent's scale because it is set as a local
  // scale. With a view 10 high, a factor of 2 and a screen of 2668 pixels, the canvas is 1334
  // units high and each is 20 / 2668, which makes 10 again.
  node.SetLocalScale(Vec3(height * factor / screen.y) / parentScale);
}

void Canvas::Describe(Fields& field) {
  field("mode", mode);
  field("sortOrder", sortOrder);
  field("planeDistance", planeDistance);
  field("occluded", occluded);
  field("behindWorld", behindWorld);
}

void Canvas::Awake() {
  struct Count {
    int canvases = 0;
  };
  serial_ = Global<Count>().canvases++;
  FitToScreen();
}

void Canvas::OnEnable() {
  Roster<Canvas>::Join(this);
  FitToScreen();
}

void Canvas::OnDisable() { Roster<Canvas>::Leave(this); }

float CanvasScaler::FactorFor(Vec2 screenSize) const {
  const Vec2 ratio = screenSize / referenceResolution;
  switch (mode) {
    case ScaleMode::Expand:
      return std::min(ratio.x, ratio.y);
    case ScaleMode::Shrink:
      return std::max(ratio.x, ratio.y);
    case ScaleMode::MatchWidthOrHeight:
      // Blends the ratios by powers: 0 gives ratio.x, 1 gives ratio.y, and 0.5 their geometric
      // mean, so ratios of 2 and 8 give 4.
      return ratio.x * std::pow(ratio.y / ratio.x, Clamp01(matchWidthOrHeight));
    case ScaleMode::ConstantPixelSize:
      break;
  }
  return scaleFactor;
}

void CanvasScaler::Describe(Fields& field) {
  field("referenceResolution", referenceResolution);
  field("mode", mode);
  field("matchWidthOrHeight", matchWidthOrHeight);
  field("scaleFactor", scaleFactor);
  // FactorFor divides by the resolution, and FitToScreen divides by the factor.
  field.Check(referenceResolution.x > 0 && referenceResolution.y > 0 && scaleFactor > 0,
              "a size or factor must be above 0");
}

void CanvasGroup::Describe(Fields& field) {
  field("alpha", alpha);
  field("blocksRaycasts", blocksRaycasts);
}

}  // namespace millrace
