/*
 * Sorts triangles by material, then shadow casters first, then by grid cell, and cuts the result
 * into sections and chunks in a single pass. Each section and chunk is therefore one unbroken run
 * of indices.
 */
#include "engine/render/mesh.h"

#include <tuple>

namespace millrace {
namespace {

constexpr float kChunkWidth = 4;
// Below either, drawing a mesh whole is cheaper than sorting out its chunks.
constexpr std::size_t kMinChunkedTriangles = 1000;
constexpr float kMinChunkedWidth = 3 * kChunkWidth;

struct Triangle {
  // False sorts before true, so the negation puts casters first, and casterCount can describe the
  // start of a section.
  auto Key() const { return std::tuple(finish.material, !finish.castsShadow, row, column); }

  // A view of the constructor's argument, valid only while that runs.
  std::span<const std::uint32_t> corners;
  Finish finish;
  int row = 0;
  int column = 0;
};

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::span<const std::uint32_t> indices,
           std::span<const Finish> finishes)
    : vertices_(std::move(vertices)), bounds_(Bounds::Around(vertices_, &Vertex::position)) {
  const bool chunked = indices.size() / 3 >= kMinChunkedTriangles &&
                       std::max(bounds_.Size().x, bounds_.Size().z) >= kMinChunkedWidth;

  std::vector<Triangle> triangles;
  triangles.reserve(indices.size() / 3);
  indices_.reserve(indices.size());
  // Left-over indices that make no whole triangle are dropped: 7 give 2 triangles.
  for (std::size_t i = 0; i < indices.size() / 3; ++i) {
    Triangle triangle{indices.subspan(3 * i, 3), i < finishes.size() ? finishes[i] : Finish{}};
    if (std::ranges::max(triangle.corners) >= vertices_.size()) continue;
    if (chunked) {
      // The first corner alone picks the cell, so a chunk's bounds may reach beyond it. Rounding
      // down puts x = -1 in column -1, apart from x = 1 in column 0.
      const Vec3 cell = vertices_[triangle.corners[0]].position / kChunkWidth;
      triangle.row = FloorToInt(cell.z);
      triangle.column = FloorToInt(cell.x);
    }
    triangles.push_back(triangle);
  }
  std::ranges::stable_sort(triangles, {}, &Triangle::Key);

  const Triangle* previous = nullptr;
  for (const Triangle& triangle : triangles) {
    const auto first = static_cast<std::uint32_t>(indices_.size());
    indices_.insert(indices_.end(), triangle.corners.begin(), triangle.corners.end());

    if (!previous || previous->finish.material != triangle.finish.material) {
      sections_.push_back({triangle.finish.material, first});
    }
    Section& section = sections_.back();
    section.count += 3;
    if (triangle.finish.castsShadow) section.casterCount += 3;

    if (chunked) {
      // A new material changes the key too, so a new section always gets a chunk before back() is
      // called.
      if (!previous || previous->Key() != triangle.Key()) {
        const Vec3 start = vertices_[triangle.corners[0]].position;
        section.chunks.push_back({{start, start}, first});
      }
      Chunk& chunk = section.chunks.back();
      chunk.count += 3;
      for (const auto corner : triangle.corners) chunk.bounds.Include(vertices_[corner].position);
    }
    previous = &triangle;
  }
}

}  // namespace millrace
