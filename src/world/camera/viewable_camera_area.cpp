/*
 * Turns the corner offsets of an area into two world quads, the inner one and one pushed outwards
 * by EdgeRange, and keeps each once it is worked out.
 */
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
  if (reset || !basePoints_) {
    basePoints_ = ToWorld({innerRightBot, innerLeftBot, innerLeftTop, innerRightTop});
  }
  return *basePoints_;
}

const Quad& ViewableCameraArea::GetOuterPoints(bool reset) {
  if (reset || !expandedPoints_) {
    expandedPoints_ = ToWorld({OuterRightBot(), OuterLeftBot(), OuterLeftTop(), OuterRightTop()});
  }
  return *expandedPoints_;
}

// Needed after the node has moved or a corner has changed, as the kept quads do not follow.
void ViewableCameraArea::RefreshAreaPoints() {
  GetInnerPoints(true);
  GetOuterPoints(true);
}

Vec2 ViewableCameraArea::Outward(Vec2 corner, Vec2 opposite) const {
  // With the default corners the right bottom one, (13.7, -15), moves to about (17.5, -24.3).
  return corner + Vec2(Normalized(Vec3(corner - opposite, 0))) * EdgeRange;
}

Quad ViewableCameraArea::ToWorld(Quad corners) const {
  const Vec3 origin = GetNode().Position();
  // Only the node's position counts, not its rotation or scale.
  for (Vec2& corner : corners) corner += Vec2(origin.x, origin.z);
  return corners;
}

}  // namespace millrace::Veltro::ZQCamera
