/*
 * Copies a baked Mesh into separate arrays, and reads one from a template by way of MeshSource.
 * Equal descriptions share the baked mesh, but each Read makes a RawMesh of its own.
 */
#include "engine/render/custom/raw_mesh.h"

#include "engine/render/mesh_source.h"
#include "engine/resources/fields.h"

namespace millrace {

RawMesh RawMesh::From(const Mesh& mesh) {
  RawMesh raw;
  for (const Vertex& vertex : mesh.Vertices()) {
    raw.vertices.push_back(vertex.position);
    raw.normals.push_back(vertex.normal);
    raw.colors.push_back(vertex.color);
    raw.uv.push_back(vertex.uv);
  }
  for (const Mesh::Section& section : mesh.Sections()) {
    // The vertices were copied whole and in order, so the indices hold as they are.
    const auto first = mesh.Indices().begin() + section.first;
    raw.subMeshes.emplace_back(first, first + section.count);
  }
  raw.bounds = mesh.GetBounds();
  return raw;
}

std::vector<std::uint32_t> RawMesh::Triangles() const {
  std::vector<std::uint32_t> all;
  for (const auto& indices : subMeshes) all.insert(all.end(), indices.begin(), indices.end());
  return all;
}

// Nothing calls this when `vertices` changes; whoever edits them must.
void RawMesh::RecalculateBounds() { bounds = Bounds::Around(vertices); }

void Read(const Yaml& yaml, std::shared_ptr<const RawMesh>& mesh) {
  const auto baked = Read<MeshSource>(yaml).Get();
  mesh = baked ? std::make_shared<const RawMesh>(RawMesh::From(*baked)) : nullptr;
}

}  // namespace millrace
