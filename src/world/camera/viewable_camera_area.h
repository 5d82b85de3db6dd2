#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "world/camera/camera_tool.h"

namespace millrace::Veltro::ZQCamera {

// Marks where the camera may be: an inner quad round its node's x and z, and an outer one that a
// drag may stretch into.
class ViewableCameraArea : public Component {
 public:
  void Describe(Fields& field) override;

  // World corners. They are kept from the first call until one with `reset`.
  const Quad& GetInnerPoints(bool reset = false);
  const Quad& GetOuterPoints(bool reset = false);
  void RefreshAreaPoints();
  // Relative to the node, like the inner corners.
  Vec2 OuterRightBot() const { return Outward(innerRightBot, innerLeftTop); }
  Vec2 OuterLeftBot() const { return Outward(innerLeftBot, innerRightTop); }
  Vec2 OuterLeftTop() const { return Outward(innerLeftTop, innerRightBot); }
  Vec2 OuterRightTop() const { return Outward(innerRightTop, innerLeftBot); }

  float EdgeRange = 10;  // From an inner corner to its outer one, along the diagonal.
  Vec2 innerRightBot{13.7f, -15};
  Vec2 innerLeftBot{-8, -15};
  Vec2 innerLeftTop{-8, 38};
  Vec2 innerRightTop{13.7f, 38};

 private:
  Vec2 Outward(Vec2 corner, Vec2 opposite) const;
  Quad ToWorld(Quad corners) const;

  std::optional<Quad> basePoints_;
  std::optional<Quad> expandedPoints_;
};

}  // namespace millrace::Veltro::ZQCamera
