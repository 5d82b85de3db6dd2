#pragma once

#include "platform/render/gpu_mesh.h"

namespace millrace {

// Instancing cannot help a pass with many different small meshes: blades, levers, wheels. This
// moves the smallest of them into place on the CPU, so that one call draws them all.
class MergedBatches {
 public:
  MergedBatches();

  // Takes solid, plainly lit batches out of the list until few enough are left.
  void TakeFrom(std::vector<Batch>& batches, Faces faces);

  // Before the instance attributes are set, which must give one copy that changes nothing.
  void Bind() const { glBindVertexArray(array_); }
  void Draw() const { DrawTriangles(0, indices_.size()); }

 private:
  void Append(const Mesh& mesh, const Instance& instance, Faces faces);

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  GlVertexArray array_;
  GlBuffer vertexBuffer_;
  GlBuffer indexBuffer_;
};

}  // namespace millrace
