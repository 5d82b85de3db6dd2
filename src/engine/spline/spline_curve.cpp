/*
 * Turns control points into a line of samples, each with a position and a direction. LocalSamples
 * chooses the shape, where smooth wins over round, and Samples takes the result into world space
 * and derives the rotations from neighbouring positions.
 */
#include "engine/spline/spline_curve.h"

#include "engine/math/polyline.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {
namespace {

constexpr int kMaxDetail = 256;
// Bends that meet half way share a point; keeping it twice would leave a step without a direction.
constexpr float kSamePoint = 1e-4f;

// Each corner becomes a parabola. Neighbouring bends meet half way at the most.
std::vector<Vec3> RoundCorners(const std::vector<Vec3>& points, float reach, int detail) {
  std::vector<Vec3> samples{points.front()};
  const auto add = [&](Vec3 point) {
    if (Distance(point, samples.back()) > kSamePoint) samples.push_back(point);
  };
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    const Vec3 corner = points[i];
    const auto toward = [&](Vec3 other) {
      // With a reach of 3, a side of length 10 is cut 3 before the corner, but one of length 4
      // only 2.
      return MoveTowards(corner, other, std::min(reach, Distance(corner, other) / 2));
    };
    const Vec3 in = toward(points[i - 1]);
    const Vec3 out = toward(points[i + 1]);
    for (int piece = 0; piece <= detail; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(detail);
      // At t = 0.5 this is a quarter of in, half of corner and a quarter of out, so the curve
      // passes inside the corner.
      add(Lerp(Lerp(in, corner, t), Lerp(corner, out, t), t));
    }
  }
  add(points.back());
  return samples;
}

}  // namespace

const RegisterComponent<SplineCurve> kSplineCurve;

void SplineCurve::Describe(Fields& field) {
  field("points", points);
  field("round", round);
  field("smooth", smooth);
  field("detail", detail);
  field.Check(detail >= 1 && detail <= kMaxDetail, "detail must be from 1 to 256");
}

std::vector<Vec3> SplineCurve::LocalSamples() const {
  if (smooth) return SampleCatmullRom(points, detail);
  // RoundCorners needs at least one point, and two points have no corner to round.
  return round > 0 && points.size() > 2 ? RoundCorners(points, round, detail) : points;
}

std::vector<SplineSample> SplineCurve::Samples() const {
  std::vector<SplineSample> samples;
  for (const Vec3 local : LocalSamples()) samples.push_back({GetNode().TransformPoint(local)});
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Vec3 here = samples[i].position;
    const Vec3 in = i > 0 ? Normalized(here - samples[i - 1].position) : kZero;
    const Vec3 out = i + 1 < samples.size() ? Normalized(samples[i + 1].position - here) : kZero;
    // Both directions have length one, so the sample looks along their bisector however unequal
    // its two sides are. An end has just one side.
    samples[i].rotation = LookRotation(in + out);
  }
  return samples;
}

}  // namespace millrace
