#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

// The six planes round what a camera sees, facing inward.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  // May give true for a box that lies just outside a corner; never false for a visible one.
  bool Intersects(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_;
};

// Looks along its node's +z and fills the screen. Viewport points run 0..1 and screen points in
// pixels, both from the bottom left; their z is the distance in front of the camera.
class Camera : public Component {
 public:
  // The running camera whose node has the tag "MainCamera"; empty when there is none.
  static Handle<Camera> Main();

  float Aspect() const;
  Mat4 View() const;
  // To clip space with depth -1..1.
  Mat4 Projection() const;
  Frustum GetFrustum() const { return Frustum(Projection() * View()); }

  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  // Starts on the near plane.
  Ray ViewportRay(Vec2 viewport) const;
  Ray ScreenRay(Vec2 screen) const;

  void Describe(Fields& field) override;

  bool orthographic = true;
  float orthographicSize = 5;  // Half of the visible height.
  float fieldOfView = 60;      // Vertical.
  float nearClip = 0.3f;
  float farClip = 1000;
  Color background{0, 0, 0, 1};

 private:
  void OnEnable() override;
  void OnDisable() override;
  // Half of the visible width and height at that distance.
  Vec2 HalfExtentAt(float depth) const;
};

}  // namespace millrace
