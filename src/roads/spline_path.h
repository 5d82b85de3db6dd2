#pragma once

#include <span>
#include <vector>

#include "engine/spline/spline_curve.h"
#include "foundation/view/trans_data.h"

namespace millrace {

// A spline read once, in world space, for whatever follows it frame by frame. Later changes to the
// spline do not reach it.
class SplinePath {
 public:
  // Empty for a null spline.
  explicit SplinePath(SplineCurve* spline = nullptr);

  float GetDuration(float speed) const { return pathLength / speed; }

  Handle<SplineCurve> splineComputer;
  std::vector<TransData> path;
  std::vector<Vec3> pathVector3;
  float pathLength = 0;
};

// Builds and measures such lines of points.
class SplineExMethod {
 public:
  // One pose for each sample; none for a null spline.
  static std::vector<TransData> GetSplinePath(const SplineCurve* spline);
  // 0 for fewer than two points.
  static float CalculateTotalLength(std::span<const Vec3> points);
  static float CalculateTotalLength(std::span<const TransData> points);
  // The distance is clamped to the spline. The origin for a null spline.
  static Vec3 GetPositionAtDistance(const SplineCurve* spline, float distance);
};

}  // namespace millrace
