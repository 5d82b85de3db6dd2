/*
 * Merges small batches into one vertex and index buffer, rebuilt at each TakeFrom. Batches are
 * sorted by cost and taken from the cheap end, and Append moves each copy's vertices into place.
 * If nothing is taken, the indices are empty and Draw does nothing.
 */
#include "platform/render/merged_batches.h"

#include <limits>

namespace millrace {
namespace {

constexpr std::size_t kBatchesWanted = 48;
// Beyond these, moving and sending the vertices costs more than the draws that it saves.
constexpr std::size_t kMaxVerticesOfBatch = 1500;
constexpr std::size_t kMaxVertices = 50'000;

// In vertices.
std::size_t CostOf(const Batch& batch) {
  // The largest value keeps a batch out of merging: the merged draw has one material and one
  // winding, and no blending. Otherwise 24 vertices in 10 copies cost 240.
  const auto& sections = batch.mesh->Sections();
  const bool plain = sections.size() == 1 && sections[0].material == Material::Lit;
  if (!plain || batch.faded || batch.mirrored) return std::numeric_limits<std::size_t>::max();
  return batch.mesh->Vertices().size() * batch.instances.size();
}

}  // namespace

MergedBatches::MergedBatches() {
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Needed only once, since TakeFrom refills the same buffer and the attributes keep pointing at
  // it.
  SetVertexAttributes();
  glBindVertexArray(0);
}

void MergedBatches::TakeFrom(std::vector<Batch>& batches, Faces faces) {
  vertices_.clear();
  indices_.clear();
  if (batches.size() <= kBatchesWanted) return;

  std::ranges::stable_sort(batches, std::greater(), CostOf);
  // The total is checked before a batch is added, so it can end up to 1499 above kMaxVertices.
  while (batches.size() > kBatchesWanted && vertices_.size() < kMaxVertices &&
         CostOf(batches.back()) <= kMaxVerticesOfBatch) {
    const Batch& batch = batches.back();
    for (const Instance& instance : batch.instances) Append(*batch.mesh, instance, faces);
    batches.pop_back();
  }
  Bind();
  FillBuffer(GL_ARRAY_BUFFER, vertexBuffer_, vertices_, GL_STREAM_DRAW);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_, GL_STREAM_DRAW);
}

void MergedBatches::Append(const Mesh& mesh, const Instance& instance, Faces faces) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  for (const auto index : std::span(mesh.Indices()).first(IndexCount(mesh.Sections()[0], faces))) {
    indices_.push_back(first + index);
  }
  const Mat4 matrix = instance.Matrix();
  // The inverse transpose keeps normals upright to their surface under uneven scale. DrawList has
  // already left out matrices without volume, which have no inverse.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (const Vertex& vertex : mesh.Vertices()) {
    vertices_.push_back({TransformPoint(matrix, vertex.position), turn * vertex.normal,
                         vertex.color * instance.tint, vertex.uv,
                         std::max(vertex.glow, instance.glow)});
  }
}

}  // namespace millrace
