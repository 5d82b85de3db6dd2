#pragma once

#include <vector>

#include "engine/render/custom/mesh_filter.h"

namespace millrace {

// Builds a flat, two-sided ribbon along a line of points, and shows it through the MeshFilter on
// its node. Points that a template gives are shown at its start.
class CustomLineRenderer : public Component {
 public:
  // Both show a new mesh. Without a filter they log an error and change nothing.
  void SetPositions(std::vector<Vec3> positions);
  void SetWidth(float width);
  void SetFilterMesh(std::shared_ptr<const RawMesh> mesh);

  // Two vertices for each sample, left then right. The first UV is (across, along) and the second
  // (along, 0), where along runs from 1 down to 0. Null, with a warning, for fewer than two points.
  std::shared_ptr<const RawMesh> GenerateMesh();

  void Describe(Fields& field) override;

  float lineWidth = 0.1f;
  float SmoothConerRange = 1;  // The length of line that a rounded corner replaces.
  int cornerSegments = 4;      // 0 for mitred corners.
  bool UseWorldSpace = false;
  bool IsLoop = false;
  std::vector<Vec3> points;

 private:
  void Start() override;

  bool CheckFilter() const;
  std::vector<Vec3> WorkingPoints() const;
};

}  // namespace millrace
