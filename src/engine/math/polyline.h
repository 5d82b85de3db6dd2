#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace millrace {

// Straight pieces through a list of points, measured so that it can be walked at a constant speed.
class Polyline {
 public:
  explicit Polyline(std::vector<Vec3> points);

  const std::vector<Vec3>& Points() const { return points_; }
  float Length() const { return distances_.empty() ? 0 : distances_.back(); }
  // The distance from the start is clamped to the line. The origin when there are no points.
  Vec3 At(float distance) const;
  // From the point to the nearest point of the line; infinite when there are no points.
  float DistanceTo(Vec3 point) const;

 private:
  std::vector<Vec3> points_;
  std::vector<float> distances_;
};

// Points along the Catmull-Rom curve through `knots`, from the first to the last.
std::vector<Vec3> SampleCatmullRom(std::span<const Vec3> knots, int samplesPerSegment);

}  // namespace millrace
