#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"
#include "platform/render/view.h"

namespace millrace {

class Model;
class ParticleSystem;

// One copy of a mesh, laid out as the shaders read it.
struct Instance {
  Mat4 Matrix() const { return glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1))); }

  Vec4 rows[3] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  Color tint;
  Vec2 textureOffset{0};
  float glow = 0;
  float handedness = 1;  // -1 when the matrix mirrors.
};

// The copies of one mesh that can be drawn with one call.
struct Batch {
  std::shared_ptr<const Mesh> mesh;
  bool mirrored = false;
  bool faded = false;  // By its tint, so that all of it is transparent.
  std::vector<Instance> instances;
};

// What a view sees, sorted into batches.
class DrawList {
 public:
  explicit DrawList(const View& view) : view_(view) {}

  // What lies outside the view, or is scaled to nothing, is left out.
  void Add(const Model& model);
  void Add(const ParticleSystem& system);

  const View& GetView() const { return view_; }
  // Nothing may be added once these have been changed.
  std::vector<Batch>& Batches() { return batches_; }

 private:
  void Add(const std::shared_ptr<const Mesh>& mesh, const Mat4& matrix, Instance instance);
  Mat4 FacingViewer(const Mat4& matrix) const;

  View view_;
  std::vector<Batch> batches_;
  // For each mesh, one more than the index of its batch of each kind.
  std::unordered_map<const Mesh*, std::array<std::size_t, 4>> places_;
};

}  // namespace millrace
