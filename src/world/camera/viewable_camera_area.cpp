#include "world/camera/viewable_camera_area.h"

#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace::Veltro::ZQCamera {

const RegisterComponent<ViewableCameraArea> kViewableCameraArea;

void ViewableCameraArea::Describe(Fields& field) {
  field("EdgeRange", EdgeRange);
  field("innerRightBot", innerRightBot);
  field("innerLeftBot", innerLeftBot);
  field("innerLeftTop", innerLeftTop);
  field("innerRightTop", innerRightTop);
}

const Quad& ViewableCameraArea::GetInnerPoints(bool reset) {
  if (reset || !basePoints_) basePoints_ = WorldCorners(0);
  return *basePoints_;
}

const Quad& ViewableCameraArea::GetOuterPoints(bool reset) {
  if (reset || !expandedPoints_) expandedPoints_ = WorldCorners(EdgeRange);
  return *expandedPoints_;
}

void ViewableCameraArea::RefreshAreaPoints() {
  GetInnerPoints(true);
  GetOuterPoints(true);
}

Quad ViewableCameraArea::WorldCorners(float margin) const {
  const Quad inner{innerRightBot, innerLeftBot, innerLeftTop, innerRightTop};
  const Vec3 origin = GetNode().Position();
  Quad corners;
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const Vec2 opposite = inner[(i + 2) % inner.size()];
    const Vec2 outward = Normalized(Vec3(inner[i] - opposite, 0));
    corners[i] = Vec2(origin.x, origin.z) + inner[i] + outward * margin;
  }
  return corners;
}

}  // namespace millrace::Veltro::ZQCamera
