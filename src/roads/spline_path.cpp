/*
 * Samples a spline into world poses, then reduces them to positions and a length. SplinePath keeps
 * the results, while the static methods work them out afresh at each call.
 */
#include "roads/spline_path.h"

#include "engine/math/polyline.h"

namespace millrace {
namespace {

std::vector<Vec3> PositionsOf(std::span<const TransData> poses) {
  std::vector<Vec3> positions;
  for (const TransData& pose : poses) positions.push_back(pose.position);
  return positions;
}

}  // namespace

// Poses, positions and length are built from one another in turn, so their order of declaration in
// the class has to stay as it is.
SplinePath::SplinePath(SplineCurve* spline)
    : splineComputer(spline),
      path(SplineExMethod::GetSplinePath(spline)),
      pathVector3(PositionsOf(path)),
      pathLength(SplineExMethod::CalculateTotalLength(pathVector3)) {}

std::vector<TransData> SplineExMethod::GetSplinePath(const SplineCurve* spline) {
  if (!spline) return {};
  std::vector<TransData> poses;
  for (const auto& [position, rotation] : spline->Samples()) {
    poses.emplace_back(position, ToEuler(rotation), kOne);
  }
  return poses;
}

// Adds up straight gaps between neighbours, so a curve measures slightly short. Points at x = 0, 3
// and 7 give 3 + 4 = 7.
float SplineExMethod::CalculateTotalLength(std::span<const Vec3> points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

float SplineExMethod::CalculateTotalLength(std::span<const TransData> points) {
  return CalculateTotalLength(PositionsOf(points));
}

Vec3 SplineExMethod::GetPositionAtDistance(const SplineCurve* spline, float distance) {
  return Polyline(PositionsOf(GetSplinePath(spline))).At(distance);
}

}  // namespace millrace
