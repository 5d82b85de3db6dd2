/*
 * Stateless geometry for aiming and bounding a camera, with a few picking helpers. A screen point
 * becomes a ray, which is cut with a level plane; points on the ground are tested against quads or
 * moved to their nearest edge. The corners of a quad must follow its outline, since sides run from
 * each corner to the next.
 */
#include "world/camera/camera_tool.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/ui/controls/ui_pointer.h"

namespace millrace::Veltro::ZQCamera::CameraTool {
namespace {

constexpr float kShortestSegment = 0.00001f;

}  // namespace

bool ScenePosOnUI(Vec2 scenePos) { return !UiPointer::RaycastAll(scenePos).empty(); }

Vec3 GetCameraDir(const Camera& camera, Vec2 scenePos) {
  return camera.ScreenRay(scenePos).direction;
}

Vec3 TruncatedLines(Vec3 origin, Vec3 direction, float goalY) {
  // From y 10 down to 0 with direction.y -0.5 the factor is 20. The ray must not be level, as
  // direction.y is the divisor.
  return origin + direction * ((goalY - origin.y) / direction.y);
}

bool IsInCameraView(Vec3 point, const Camera& camera) {
  const Vec3 seen = camera.WorldToViewport(point);
  // A point behind the camera can also project into the unit square, so its depth is tested too.
  return seen.z > 0 && Rect{{0, 0}, {1, 1}}.Contains(seen);
}

Handle<Node> RayCLick(const Camera& camera, Vec3 point) {
  const auto hit = Physics::Raycast(camera.ViewportRay(camera.WorldToViewport(point)));
  if (!hit) return nullptr;
  Node& node = hit->collider->GetNode();
  Log::Info("击中物体: {}", node.Name());
  return &node;
}

Vec2 GetClosestPointOnLineSegment(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
  const float length = glm::distance(lineStart, lineEnd);
  // Ends that coincide give no direction to divide out.
  if (length < kShortestSegment) return lineStart;
  const Vec2 direction = (lineEnd - lineStart) / length;
  return lineStart + direction * Clamp(glm::dot(point - lineStart, direction), 0.f, length);
}

Vec2 FindClosestPoint(Vec2 point, const Quad& quad) {
  Quad onEdge;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    onEdge[i] = GetClosestPointOnLineSegment(point, quad[i], quad[(i + 1) % quad.size()]);
  }
  return std::ranges::min(onEdge, {}, [point](Vec2 p) { return glm::distance(p, point); });
}

bool IsPointInsideTriangle(Vec2 point, Vec2 p1, Vec2 p2, Vec2 p3) {
  const float c1 = CrossProduct(p1, p2, point);
  const float c2 = CrossProduct(p2, p3, point);
  const float c3 = CrossProduct(p3, p1, point);
  // Equal signs mean inside for either winding, and a zero, on an edge, counts as inside.
  return c1 * c2 >= 0 && c2 * c3 >= 0 && c1 * c3 >= 0;
}

bool IsPointInsideQuad(Vec2 point, const Quad& quad) {
  return IsPointInsideTriangle(point, quad[0], quad[1], quad[2]) ||
         IsPointInsideTriangle(point, quad[0], quad[2], quad[3]);
}

bool IsPointInQuad(const Quad& quad, Vec2 point) {
  const auto [least, most] =
      std::minmax({CrossProduct(quad[0], quad[1], point), CrossProduct(quad[1], quad[2], point),
                   CrossProduct(quad[2], quad[3], point), CrossProduct(quad[3], quad[0], point)});
  return least >= 0 || most <= 0;
}

}  // namespace millrace::Veltro::ZQCamera::CameraTool
