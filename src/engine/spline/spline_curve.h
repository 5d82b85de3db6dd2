#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

struct SplineSample {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;  // Looks along the curve.
};

// A line through control points in its node's space: the course of a road or a conveyor. It runs
// straight from point to point, unless its corners are rounded or the whole of it is smooth.
class SplineCurve : public Component {
 public:
  // In world space, from the first control point to the last.
  std::vector<SplineSample> Samples() const;
  // The samples' positions in the node's space.
  std::vector<Vec3> LocalSamples() const;

  void Describe(Fields& field) override;

  std::vector<Vec3> points;
  float round = 0;      // How far before each corner the bend begins.
  bool smooth = false;  // A Catmull-Rom curve through every point.
  int detail = 8;       // Pieces to a bend, or to each span of a smooth curve.
};

}  // namespace millrace
