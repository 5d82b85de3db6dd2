/*
 * Stores beside each point its distance from the start, so that At can find the right piece by
 * binary search and blend within it. SampleCatmullRom turns sparse knots into a dense list of
 * points that can serve as such a line.
 */
#include "engine/math/polyline.h"

#include <limits>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace millrace {

Polyline::Polyline(std::vector<Vec3> points) : points_(std::move(points)) {
  for (std::size_t i = 0; i < points_.size(); ++i) {
    // Points (0,0,0), (3,0,0), (3,0,4) give distances 0, 3, 7.
    distances_.push_back(i == 0 ? 0 : distances_.back() + Distance(points_[i - 1], points_[i]));
  }
}

Vec3 Polyline::At(float distance) const {
  if (points_.empty()) return kZero;
  // The first point strictly beyond `distance`, so the chosen piece has a length even where points
  // repeat. In that example, At(5) finds index 2 and returns (3,0,2).
  const std::size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
  if (next == 0) return points_.front();
  if (next == points_.size()) return points_.back();
  return Lerp(points_[next - 1], points_[next],
              InverseLerp(distances_[next - 1], distances_[next], distance));
}

float Polyline::DistanceTo(Vec3 point) const {
  if (points_.empty()) return std::numeric_limits<float>::infinity();
  float nearest = Distance(point, points_.front());
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Vec3 piece = points_[i] - points_[i - 1];
    const float along =
        SqrLength(piece) > 0
            ? std::clamp(glm::dot(point - points_[i - 1], piece) / SqrLength(piece), 0.f, 1.f)
            : 0;
    nearest = std::min(nearest, Distance(point, points_[i - 1] + piece * along));
  }
  return nearest;
}

std::vector<Vec3> SampleCatmullRom(std::span<const Vec3> knots, int samplesPerSegment) {
  if (knots.empty()) return {};
  const int last = static_cast<int>(knots.size()) - 1;
  // Beyond its ends the curve goes straight on.
  const auto knot = [&](int i) {
    // The loop below runs only with two knots or more, so knots[1] exists here.
    if (i < 0) return 2.f * knots[0] - knots[1];
    return i > last ? 2.f * knots[last] - knots[last - 1] : knots[i];
  };
  std::vector<Vec3> samples;
  for (int i = 0; i < last; ++i) {
    // t stops short of 1 because the next segment starts on that knot. Three knots with 4 samples
    // each give 2 * 4 + 1 = 9 points.
    for (int sample = 0; sample < samplesPerSegment; ++sample) {
      const float t = static_cast<float>(sample) / static_cast<float>(samplesPerSegment);
      samples.push_back(glm::catmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), t));
    }
  }
  samples.push_back(knots.back());
  return samples;
}

}  // namespace millrace
