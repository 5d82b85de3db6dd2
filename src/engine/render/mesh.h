#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/names.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace millrace {

// How a surface is shaded. Belt and Water move with their model's texture offset; Glass is blended
// over what lies behind it.
BOOST_DEFINE_ENUM_CLASS(Material, Lit, Belt, Water, Glass)

struct Vertex {
  Vec3 position = kZero;
  Vec3 normal = kUp;
  Color color;
  Vec2 uv{0};      // Across the surface 0..1, and along it in units of length.
  float glow = 0;  // 1 shows the colour as it is, whatever the light.
};

// How one triangle is drawn.
struct Finish {
  Material material = Material::Lit;
  bool castsShadow = true;
};

// Vertex-coloured triangles that never change, in main memory, so that they can be read without a
// display. A triangle's corners run clockwise when seen from its front.
class Mesh {
 public:
  // Neighbouring triangles, so that a large mesh can be culled piece by piece.
  struct Chunk {
    Bounds bounds;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  // The indices of one material. Those that cast a shadow come first.
  struct Section {
    Material material = Material::Lit;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t casterCount = 0;
    std::vector<Chunk> chunks;  // Empty in a mesh that is small enough to be culled whole.
  };

  // `finishes` has one entry for each triangle, or none when all are plain. The triangles may be
  // put in another order; one with a corner that is no vertex is left out.
  Mesh(std::vector<Vertex> vertices, std::span<const std::uint32_t> indices,
       std::span<const Finish> finishes = {});

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  // Three for each triangle.
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const std::vector<Section>& Sections() const { return sections_; }
  const Bounds& GetBounds() const { return bounds_; }
  int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Section> sections_;
  Bounds bounds_;
};

}  // namespace millrace
