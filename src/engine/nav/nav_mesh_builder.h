#pragma once

#include <memory>
#include <vector>

#include "engine/nav/ground_survey.h"

class dtNavMesh;

namespace millrace {

// Turns surveyed ground into a Detour mesh, one square tile at a time.
class NavMeshBuilder {
 public:
  explicit NavMeshBuilder(GroundSurvey ground);
  ~NavMeshBuilder();

  bool IsDone() const { return tiles_.empty(); }
  void BuildNextTile();
  // Null when there was no ground.
  std::unique_ptr<dtNavMesh> TakeMesh();

 private:
  struct Tile {
    int x = 0;
    int z = 0;
    std::vector<const Triangle*> triangles;
  };

  void SortIntoTiles();

  GroundSurvey ground_;
  float floor_ = 0;  // The heights that the voxels span.
  float ceiling_ = 0;
  std::vector<Tile> tiles_;  // Those still to build.
  std::unique_ptr<dtNavMesh> mesh_;
};

}  // namespace millrace
