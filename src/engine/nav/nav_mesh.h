#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/task.h"
#include "engine/math/math.h"

namespace millrace {

using Triangle = std::array<Vec3, 3>;

struct NavPath {
  bool error = true;  // There is no mesh to walk on.
  // From corner to corner, between the walkable points nearest to the two ends. When those are not
  // connected it stops as near to the end as it gets.
  std::vector<Vec3> points;
  Vec3 requestedEnd = kZero;
};

// Where characters can walk: the upper side of the models and box colliders of all active nodes on
// layer WayfindGround, drawn or not, less the NavObstacles and a margin along every edge. It is
// empty until the first scan and changes only with a scan.
class NavMesh {
 public:
  static constexpr float kEdgeMargin = 0.5f;

  static void Rescan();
  // The same, a little in each frame; the old mesh answers until the task ends. Stopping it leaves
  // the old mesh:  Task scan = NavMesh::RescanInSteps(); co_await scan;
  static Task RescanInSteps();

  static bool IsEmpty();
  // The nearest walkable point; nothing when there is none within `maxDistance`.
  static std::optional<Vec3> Nearest(Vec3 point,
                                     float maxDistance = std::numeric_limits<float>::infinity());
  // Answers at once; characters ask through a PathRequester.
  static NavPath FindPath(Vec3 from, Vec3 to);
  static std::vector<Triangle> Triangles();
};

}  // namespace millrace
