/*
 * Gives a road's shape as world points, from the spline on its scene node or else from its two
 * ends; length and ground line are both measured from those same points.
 */
#include "roads/road_segment.h"

#include "engine/resources/fields.h"

namespace millrace {

const RegisterComponent<RoadSegment> kRoadSegment;

void RoadSegment::Describe(Fields& field) {
  field("from", fromID);
  field("to", toID);
}

void RoadSegment::Awake() { splineComputer = GetNode().Get<SplineCurve>(); }

const std::vector<Vec3>& RoadSegment::GetSampledPoints() {
  if (HasSplineComputer()) {
    // Sampled once and kept, so SyncSplineWithNodes has to run before the first call to show in
    // the points.
    if (!cachePath_) cachePath_.emplace(splineComputer);
    return cachePath_->pathVector3;
  }
  const auto placeOf = [&](const RoadNode* end) {
    return (end ? end->GetNode() : GetNode()).Position();
  };
  // A member, because the caller gets a reference; the next call overwrites it.
  ends_ = {placeOf(fromNode), placeOf(toNode)};
  return ends_;
}

Polyline RoadSegment::GroundLine() {
  std::vector<Vec3> points;
  for (const Vec3 point : GetSampledPoints()) points.push_back(Flat(point));
  return Polyline(std::move(points));
}

Handle<RoadNode> RoadSegment::GetOtherNode(const RoadNode* node) const {
  if (node == fromNode) return toNode;
  return node == toNode ? fromNode : nullptr;
}

void RoadSegment::SyncSplineWithNodes() {
  if (!fromNode || !toNode || !splineComputer || splineComputer->points.size() < 2) return;
  // Spline points are in the space of the spline's own node, so the world positions are converted.
  const Node& space = splineComputer->GetNode();
  splineComputer->points.front() = space.InverseTransformPoint(fromNode->GetNode().Position());
  splineComputer->points.back() = space.InverseTransformPoint(toNode->GetNode().Position());
}

void RoadSegment::ClearCacheIfNeeded() {
  if (!HasSplineComputer()) cachePath_.reset();
}

}  // namespace millrace
