/*
 * Finds places and directions on a line of points by the share of its length covered. Segment
 * lengths are cached: changes to the points only mark the cache as stale, and GetTotalLength
 * rebuilds it when next asked. Locate turns progress into a segment and a share of it, from which
 * the position and tangent methods work in local space; the world variants transform their
 * results. Update draws the line and, if wanted, a preview of one place on it.
 */
#include "devtools/meshes/snake_path_data.h"

#include "engine/core/log.h"
#include "engine/render/custom/immediate.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {
namespace {

constexpr Color kPreviewColor{1, 0, 0, 1};
constexpr float kPreviewScale = 1.5f;
constexpr float kTangentLength = 0.5f;

}  // namespace

const RegisterComponent<SnakePathData> kSnakePathData;

void SnakePathData::Describe(Fields& field) {
  field("points", points_);
  field("lineColor", lineColor);
  field("showGizmos", showGizmos);
  field("sphereSize", sphereSize);
  field("previewProcess", previewProcess);
  field("showPreview", showPreview);
  // The fields may just have replaced the points, so the lengths can no longer be relied on.
  cacheDirty_ = true;
}

void SnakePathData::SetPoints(std::vector<Vec3> points) {
  points_ = std::move(points);
  cacheDirty_ = true;
}

void SnakePathData::DeletePoint(int index) {
  if (index < 0 || index >= std::ssize(points_)) return;
  points_.erase(points_.begin() + index);
  cacheDirty_ = true;
  Log::Info("Point {0} deleted. Remaining points: {1}", index, points_.size());
}

// Leaves one length fewer than there are points, where entry i belongs to the segment from point i
// to point i + 1.
void SnakePathData::RebuildCache() {
  segmentLengths_.clear();
  totalLength_ = 0;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    totalLength_ += segmentLengths_.emplace_back(Distance(points_[i - 1], points_[i]));
  }
  cacheDirty_ = false;
}

float SnakePathData::GetTotalLength() {
  if (cacheDirty_) RebuildCache();
  return totalLength_;
}

SnakePathData::Place SnakePathData::Locate(float progress) {
  // GetTotalLength must come first, because it may rebuild the segment lengths read below.
  const float target = GetTotalLength() * Clamp01(progress);
  float start = 0;
  for (std::size_t i = 0; i < segmentLengths_.size(); ++i) {
    const float end = start + segmentLengths_[i];
    // With lengths 1 and 3, a progress of 0.5 gives target 2, hence segment 1 and share 1/3. A
    // target exactly on a joint belongs to the segment before it.
    if (end >= target) return {i, InverseLerp(start, end, target)};
    start = end;
  }
  return {segmentLengths_.size() - 1, 1};
}

Vec3 SnakePathData::PickLocalPosByProcess(float progress) {
  if (points_.empty()) return kZero;
  // One point is the answer for any progress. From 1 upwards the last point is returned exactly,
  // without interpolation.
  if (points_.size() == 1 || progress >= 1) return points_.back();
  const auto [segment, share] = Locate(progress);
  return Lerp(points_[segment], points_[segment + 1], share);
}

// Without points this is the position of the node itself.
Vec3 SnakePathData::PickWorldPosByProcess(float progress) {
  return GetNode().TransformPoint(PickLocalPosByProcess(progress));
}

// The direction is constant along a segment and jumps at the joints; it is not smoothed.
Vec3 SnakePathData::GetLocalTangentByProcess(float progress) {
  if (points_.size() < 2) return kForward;
  const std::size_t segment = Locate(progress).segment;
  return Normalized(points_[segment + 1] - points_[segment]);
}

Vec3 SnakePathData::GetWorldTangentByProcess(float progress) {
  // Only the rotation is applied, so the node's scale does not change the length of the tangent.
  return GetNode().Rotation() * GetLocalTangentByProcess(progress);
}

void SnakePathData::Update() {
  if (!showGizmos || points_.size() < 2) return;
  const Node& node = GetNode();
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Vec3 point = node.TransformPoint(points_[i]);
    if (i > 0) Immediate::Line(node.TransformPoint(points_[i - 1]), point, lineColor);
    Immediate::WireSphere(point, sphereSize, lineColor);
  }
  // The check above guarantees the two points that a tangent needs.
  if (showPreview) DrawPreview();
}

void SnakePathData::DrawPreview() {
  const Vec3 point = PickWorldPosByProcess(previewProcess);
  Immediate::WireSphere(point, kPreviewScale * sphereSize, kPreviewColor);
  Immediate::Line(point, point + GetWorldTangentByProcess(previewProcess) * kTangentLength,
                  kPreviewColor);
}

}  // namespace millrace
