#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace millrace {

// An outline of water on the ground plane, where a point's y stands for z: a polygon when it is
// closed and has three points or more, else a line.
struct RiverPolygon {
  bool IsPolygon() const { return closed && points.size() >= 3; }
  bool IsLine() const { return points.size() >= 2; }

  // A point at the origin unless it is a line.
  Rect Bounds() const;
  // Nothing is inside a line.
  bool Contains(Vec2 point) const;
  // On its edges; `point` itself when it has none.
  Vec2 ClosestEdgePoint(Vec2 point) const;
  // The least and the greatest x of the polygon at that z; nothing where it has no width.
  std::optional<Vec2> XRangeAt(float z) const;

  // An index out of range changes nothing.
  void SetPoint(int index, Vec2 point);
  // The index is clamped.
  void InsertPoint(int index, Vec2 point);
  // Refused when it would leave fewer than `fewest`.
  void RemovePoint(int index, int fewest);

  std::vector<Vec2> points{{-4, -8}, {4, -8}, {4, 8}, {-4, 8}};
  bool closed = true;
};

}  // namespace millrace
