#pragma once

#include <array>
#include <vector>

#include "engine/nav/nav_mesh.h"

namespace millrace {

// What a navigation mesh is built from: the scene's ground at one moment, in world space.
struct GroundSurvey {
  static GroundSurvey OfScene();

  std::vector<Triangle> triangles;
  std::vector<std::array<Vec3, 4>> cutOuts;  // Corners in turn; their heights do not count.
};

}  // namespace millrace
