#pragma once

#include "engine/scene/camera.h"
#include "engine/ui/rect_transform.h"

namespace millrace {

BOOST_DEFINE_ENUM_CLASS(CanvasMode, Screen, World)

// The root of a piece of interface: only what is on or below a canvas is drawn and takes taps. A
// screen canvas stands in front of the UI camera and fills its view, so its nodes have world
// positions too. A world canvas stays where it is put and is seen by the main camera.
class Canvas : public Component {
 public:
  // The camera tagged "UICamera". Without one, a camera at the origin that sees 10 units high.
  static Camera& UiCamera();
  // The nearest on or above the node; empty when there is none.
  static Handle<Canvas> Of(const Node& node) { return node.GetInParents<Canvas>(); }
  // The camera of that canvas; empty when there is none.
  static Handle<Camera> CameraFor(const Node& node);
  // All that run, in the order of drawing: world canvases that models may hide, screen canvases
  // behind the world, the other world canvases, then the other screen ones; each layer by
  // sortOrder, then from far to near, then by age.
  static std::vector<Canvas*> BackToFront();

  // Empty for a world canvas in a scene without a main camera.
  Handle<Camera> GetCamera() const;
  // For a walk down from its node: false for a hidden node, and for one that begins another canvas.
  bool Owns(const Node& node) const;
  // Pixels to a unit of a screen canvas.
  float ScaleFactor() const;
  // Makes a screen canvas cover the screen now, as every frame does.
  void FitToScreen();

  void Describe(Fields& field) override;

  CanvasMode mode = CanvasMode::Screen;
  int sortOrder = 0;
  float planeDistance = 100;
  // A world canvas lies over the whole world unless this lets models in front hide it.
  bool occluded = false;
  // A screen canvas drawn, and tapped, behind the world canvases, so that the cards standing in
  // the world cover what flies across the screen. It is a part of a window: it keeps the place and
  // the scale that its parents give it, instead of filling the screen.
  bool behindWorld = false;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  int serial_ = 0;
};

// Expand keeps all of the reference area on the screen; Shrink keeps all of the screen inside it.
BOOST_DEFINE_ENUM_CLASS(ScaleMode, Expand, Shrink, MatchWidthOrHeight, ConstantPixelSize)

// Decides how large a unit of its screen canvas is. A canvas without one uses these defaults.
class CanvasScaler : public Component {
 public:
  float FactorFor(Vec2 screenSize) const;

  void Describe(Fields& field) override;

  Vec2 referenceResolution{750, 1334};
  ScaleMode mode = ScaleMode::Expand;
  float matchWidthOrHeight = 0;  // 0 is the width, 1 the height.
  float scaleFactor = 1;         // For ConstantPixelSize.
};

// Fades all that is on and below its node, or lets taps pass through it.
class CanvasGroup : public Component {
 public:
  void Describe(Fields& field) override;

  float alpha = 1;
  bool blocksRaycasts = true;
};

// Whatever is below its node is neither drawn nor tapped outside the node's rectangle.
class RectMask : public Component {
 private:
  void Awake() override { RectTransform::Of(GetNode()); }
};

}  // namespace millrace
