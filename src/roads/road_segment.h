#pragma once

#include <optional>
#include <vector>

#include "engine/math/polyline.h"
#include "roads/road_node.h"
#include "roads/spline_path.h"

namespace millrace {

// A one-way road between two nodes of a RoadNetwork. It is straight unless there is a SplineCurve
// beside it on its scene node.
class RoadSegment : public Component {
 public:
  // The spline's samples as they were at the first call, or else the two ends as they are now, with
  // the segment's own position in place of a missing one.
  const std::vector<Vec3>& GetSampledPoints();
  bool HasSplineComputer() const { return splineComputer; }
  float CalculateLength() { return SplineExMethod::CalculateTotalLength(GetSampledPoints()); }
  // The sampled points with their heights dropped, as a vehicle's footprint follows them.
  Polyline GroundLine();
  // Empty for a node that is not one of its ends.
  Handle<RoadNode> GetOtherNode(const RoadNode* node) const;
  // Puts the spline's first and last points on the two nodes, if it has both and two points.
  void SyncSplineWithNodes();
  // Forgets the samples of a spline that is gone.
  void ClearCacheIfNeeded();

  void Describe(Fields& field) override;

  // The ids that the network finds the ends by.
  std::optional<int> fromID;
  std::optional<int> toID;
  Handle<RoadNode> fromNode;
  Handle<RoadNode> toNode;
  Handle<SplineCurve> splineComputer;

 private:
  void Awake() override;

  std::optional<SplinePath> cachePath_;
  std::vector<Vec3> ends_;
};

}  // namespace millrace
