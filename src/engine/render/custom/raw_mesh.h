#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace millrace {

class Mesh;
class Yaml;

// A mesh as plain arrays, for code that builds, reads or exports geometry, and for custom shaders.
// Each array has an entry for every vertex, or is empty. It must not change once it is shown.
struct RawMesh {
  // Each section of a baked model becomes a sub-mesh.
  static RawMesh From(const Mesh& mesh);

  // Of all sub-meshes, in their order.
  std::vector<std::uint32_t> Triangles() const;
  void RecalculateBounds();

  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;
  std::vector<Color> colors;
  std::vector<Vec2> uv;
  std::vector<Vec2> uv2;
  std::vector<std::vector<std::uint32_t>> subMeshes;  // Three indices for each triangle.
  Bounds bounds;
};

// In a template it is written as a Model is: a path, or `use`, `with` and `parts`.
void Read(const Yaml& yaml, std::shared_ptr<const RawMesh>& mesh);

}  // namespace millrace
