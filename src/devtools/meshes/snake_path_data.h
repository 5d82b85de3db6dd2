#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

// A line of points in its node's space that gives positions and directions by progress, from 0 to 1
// along its length. It draws itself with debug lines.
class SnakePathData : public Component {
 public:
  const std::vector<Vec3>& Points() const { return points_; }
  void SetPoints(std::vector<Vec3> points);
  // An index out of range is ignored.
  void DeletePoint(int index);

  // Progress is clamped. The origin when there are no points.
  Vec3 PickLocalPosByProcess(float progress);
  Vec3 PickWorldPosByProcess(float progress);
  // Forward for fewer than two points; zero on a segment that has no length.
  Vec3 GetLocalTangentByProcess(float progress);
  Vec3 GetWorldTangentByProcess(float progress);
  float GetTotalLength();
  void RebuildCache();

  void Describe(Fields& field) override;

  Color lineColor{1, 0.92156863f, 0.015686275f, 1};
  bool showGizmos = true;
  float sphereSize = 0.05f;
  float previewProcess = 0;
  bool showPreview = false;

 private:
  struct Place {
    std::size_t segment;
    float share;  // Of that segment.
  };

  void Update() override;

  // Needs two points.
  Place Locate(float progress);
  void DrawPreview();

  std::vector<Vec3> points_;
  std::vector<float> segmentLengths_;
  float totalLength_ = 0;
  bool cacheDirty_ = true;
};

}  // namespace millrace
