#pragma once

#include <span>

#include "devtools/experiments/mesh_filter_ctr.h"
#include "devtools/experiments/texture_2d_ctr.h"

namespace millrace {

// Bakes many copies of a mesh into a few large ones. All vertices of a copy have the same second
// UV, by which a shader finds that copy's pixel in a data texture.
class MeshCombiner {
 public:
  struct MeshInstance {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    Vec2 customUV2{0};
    Color color;
    Color shadowColor;
  };
  using Instances = std::span<const MeshInstance>;

  static constexpr std::size_t kMaxVertices = 60000;

  // Shows them through the pool, in place of what it showed, in meshes of fewer than kMaxVertices;
  // a source too large for that gets a mesh for each copy. Having no source or no instance is
  // logged and changes nothing.
  static void CreatNewMesh(const RawMesh* sourceMesh, Instances instances, MeshFilterCTR& pool);
  // All in one mesh. Null, and logged, without a source or an instance.
  static std::shared_ptr<const RawMesh> CombineMeshes(const RawMesh* sourceMesh,
                                                      Instances instances);

  // Both throw std::invalid_argument when two instances have the same pixel.
  static PixelColors GetColorMes(Instances instances);
  static PixelColors GetSColorMes(Instances instances);
};

}  // namespace millrace
