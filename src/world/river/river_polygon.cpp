/*
 * Answers geometric questions about an outline by walking its edges. Containment and the x range
 * both rest on the crossings of a line of constant z, which only a polygon has, while the closest
 * point works for an open line as well. Edits to the points keep to the index and count limits.
 */
#include "world/river/river_polygon.h"

#include <limits>

namespace millrace {
namespace {

template <class Visit>
void ForEachEdge(const RiverPolygon& outline, Visit visit) {
  const std::vector<Vec2>& points = outline.points;
  for (std::size_t i = 1; i < points.size(); ++i) visit(points[i - 1], points[i]);
  // Only a polygon has a closing edge; a closed outline of two points would otherwise have its one
  // edge visited twice.
  if (outline.IsPolygon()) visit(points.back(), points.front());
}

// Visits the x at which each edge crosses that z. An edge includes its lower end only.
template <class Visit>
void ForEachCrossing(const RiverPolygon& outline, float z, Visit visit) {
  if (!outline.IsPolygon()) return;
  ForEachEdge(outline, [&](Vec2 start, Vec2 end) {
    // Keeps edges with exactly one end above z. Level edges drop out, so the division below never
    // meets a zero height, and a corner where the outline passes through z counts once.
    if ((z < start.y) == (z < end.y)) return;
    visit(start.x + (z - start.y) * (end.x - start.x) / (end.y - start.y));
  });
}

}  // namespace

Rect RiverPolygon::Bounds() const {
  if (!IsLine()) return {};
  Rect box{points.front(), points.front()};
  for (const Vec2 point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
  return box;
}

bool RiverPolygon::Contains(Vec2 point) const {
  bool inside = false;
  // Each crossing to the right of the point flips the answer. In the default outline, (0, 0) has
  // one at x = 4 and is inside; (5, 0) has none and is outside.
  ForEachCrossing(*this, point.y, [&](float x) { inside ^= point.x < x; });
  return inside;
}

Vec2 RiverPolygon::ClosestEdgePoint(Vec2 point) const {
  constexpr float kShortestEdgeSqr = 0.0001f;
  Vec2 closest = point;
  float closestSqr = std::numeric_limits<float>::max();
  ForEachEdge(*this, [&](Vec2 start, Vec2 end) {
    const Vec2 edge = end - start;
    const float lengthSqr = glm::dot(edge, edge);
    // An edge shorter than 0.01 counts as its start point, which avoids dividing by a length near
    // zero.
    const float along =
        lengthSqr < kShortestEdgeSqr ? 0 : glm::dot(point - start, edge) / lengthSqr;
    const Vec2 onEdge = Lerp(start, end, along);
    const float distanceSqr = glm::dot(onEdge - point, onEdge - point);
    if (distanceSqr >= closestSqr) return;
    closest = onEdge;
    closestSqr = distanceSqr;
  });
  return closest;
}

std::optional<Vec2> RiverPolygon::XRangeAt(float z) const {
  float least = std::numeric_limits<float>::max();
  float greatest = -least;
  ForEachCrossing(*this, z, [&](float x) {
    least = std::min(least, x);
    greatest = std::max(greatest, x);
  });
  // Without a crossing, greatest is still below least. The default outline gives -4 to 4 at z = -8
  // but nothing at z = 8, since upper ends do not count.
  if (greatest <= least) return std::nullopt;
  return Vec2(least, greatest);
}

void RiverPolygon::SetPoint(int index, Vec2 point) {
  if (index >= 0 && index < std::ssize(points)) points[index] = point;
}

void RiverPolygon::InsertPoint(int index, Vec2 point) {
  points.insert(points.begin() + Clamp(index, 0, static_cast<int>(points.size())), point);
}

void RiverPolygon::RemovePoint(int index, int fewest) {
  const auto count = std::ssize(points);
  if (index >= 0 && index < count && count > fewest) points.erase(points.begin() + index);
}

}  // namespace millrace
