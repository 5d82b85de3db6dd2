/*
 * Holds a mesh's vertices and indices on the GPU and draws one section of it at a time. Several
 * copies, or a section without chunks, are drawn whole from the full index buffer. A lone copy of
 * a chunked section is culled in the mesh's own space, and the indices that remain are kept in a
 * buffer for later frames.
 */
#include "platform/render/gpu_mesh.h"

namespace millrace {
namespace {

// For unit vectors, about 0.06 degrees.
constexpr float kSameDirection = 1e-3f;

}  // namespace

void SetVertexAttributes() {
  SetFloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  SetFloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
  SetFloatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
  // One attribute of three floats reads uv and glow together.
  static_assert(offsetof(Vertex, glow) == offsetof(Vertex, uv) + sizeof(Vec2));
  SetFloatAttribute(3, 3, sizeof(Vertex), offsetof(Vertex, uv));
}

GpuMesh::GpuMesh(const std::shared_ptr<const Mesh>& mesh) : source_(mesh) {
  // First, so that the index buffer and attributes are recorded in this mesh's vertex array.
  Bind();
  FillBuffer(GL_ARRAY_BUFFER, vertices_, mesh->Vertices(), GL_STATIC_DRAW);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, mesh->Indices(), GL_STATIC_DRAW);
  SetVertexAttributes();
}

void GpuMesh::Draw(const Batch& batch, const Mesh::Section& section, Faces faces,
                   const View& view) {
  const std::uint32_t count = IndexCount(section, faces);
  if (section.chunks.empty() || batch.instances.size() > 1) {
    // An earlier draw may have left a selection's indices bound to this vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    return DrawTriangles(section.first, count, batch.instances.size());
  }

  const Mat4 matrix = batch.instances[0].Matrix();
  const Frustum frustum(view.viewProjection * matrix);
  std::vector<const Mesh::Chunk*> chunks;
  for (const Mesh::Chunk& chunk : section.chunks) {
    // Relies on chunks being in ascending order of their first index.
    if (chunk.first >= section.first + count) break;
    if (frustum.Intersects(chunk.bounds)) chunks.push_back(&chunk);
  }
  const Vec3 direction =
      view.orthographic ? Normalized(glm::inverse(glm::mat3(matrix)) * view.Forward()) : kZero;

  Selection& selection = selections_[{section.material, faces}];
  // Compared with the direction last uploaded, so small turns add up until they count.
  if (chunks != selection.chunks || Distance(direction, selection.direction) > kSameDirection) {
    selection.chunks = std::move(chunks);
    selection.direction = direction;
    Upload(*batch.mesh, selection);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, selection.indices);
  DrawTriangles(0, selection.count);
}

void GpuMesh::Upload(const Mesh& mesh, Selection& selection) {
  std::vector<std::uint32_t> indices;
  for (const Mesh::Chunk* chunk : selection.chunks) {
    for (std::uint32_t i = chunk->first; i < chunk->first + chunk->count; i += 3) {
      const std::uint32_t* corners = &mesh.Indices()[i];
      const auto at = [&](int corner) { return mesh.Vertices()[corners[corner]].position; };
      if (glm::dot(glm::cross(at(1) - at(0), at(2) - at(0)), selection.direction) > 0) continue;
      indices.insert(indices.end(), corners, corners + 3);
    }
  }
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, selection.indices, indices, GL_DYNAMIC_DRAW);
  selection.count = indices.size();
}

}  // namespace millrace
