#pragma once

// The geometry behind the camera's bounds and its drag.

#include <array>

#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace millrace::Veltro::ZQCamera {

enum Four_Angle { rightBot, leftBot, leftTop, rightTop };

// Ground points (x, z) in the order of Four_Angle.
using Quad = std::array<Vec2, 4>;

namespace CameraTool {

// Whether a pointer at that pixel is on any interface graphic.
bool ScenePosOnUI(Vec2 scenePos);
// The direction in which the camera sees that pixel.
Vec3 GetCameraDir(const Camera& camera, Vec2 scenePos);
// Where the line meets the plane y = goalY.
Vec3 TruncatedLines(Vec3 origin, Vec3 direction, float goalY);
bool IsInCameraView(Vec3 point, const Camera& camera);
// The nearest object with a collider on the line of sight to `point`; it logs what it hit.
Handle<Node> RayCLick(const Camera& camera, Vec3 point);

// Positive when `b` lies to the left of `a`.
inline float CrossProduct(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float CrossProduct(Vec2 from, Vec2 a, Vec2 b) { return CrossProduct(a - from, b - from); }

Vec2 GetClosestPointOnLineSegment(Vec2 point, Vec2 lineStart, Vec2 lineEnd);
inline Vec2 GetClosestPointOnLineSegment_Dir(Vec2 point, Vec2 lineStart, Vec2 line) {
  return GetClosestPointOnLineSegment(point, lineStart, lineStart + line);
}
// On the quad's outline; the first of equally near edges wins.
Vec2 FindClosestPoint(Vec2 point, const Quad& quad);
// An edge counts as inside, and a figure without area holds its whole line or plane.
bool IsPointInsideTriangle(Vec2 point, Vec2 p1, Vec2 p2, Vec2 p3);
bool IsPointInsideQuad(Vec2 point, const Quad& quad);
// For convex quads only.
bool IsPointInQuad(const Quad& quad, Vec2 point);

}  // namespace CameraTool
}  // namespace millrace::Veltro::ZQCamera
