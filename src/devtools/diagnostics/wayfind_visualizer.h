#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

// Collects the edges of the navigation mesh, and draws those that it has. It has none until it is
// asked: from code, or by a tap on a button on its node.
class WayfindVisualizer : public Component {
 public:
  // Changes nothing while there is no navigation mesh.
  void RefreshMeshLines();
  // Two for each edge, a little above the ground.
  const std::vector<Vec3>& LinePoints() const { return linePoints_; }

 private:
  void Start() override;
  void Update() override;

  std::vector<Vec3> linePoints_;
};

}  // namespace millrace
