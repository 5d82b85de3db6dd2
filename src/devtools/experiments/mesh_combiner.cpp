/*
 * Copies the vertices of a source mesh once for each instance, already transformed, into larger
 * meshes. CreatNewMesh splits the instances into groups that respect the vertex limit, and puts
 * the result of CombineMeshes for each group into a filter from the pool. The colours of the
 * instances are not baked into the vertices: GetColorMes and GetSColorMes return them by pixel,
 * and the pixel is the rounded customUV2 that AppendCopy writes to every vertex of the copy.
 */
#include "devtools/experiments/mesh_combiner.h"

#include "engine/core/log.h"

namespace millrace {
namespace {

using MeshInstance = MeshCombiner::MeshInstance;

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& values) {
  to.insert(to.end(), values.begin(), values.end());
}

// Relies on subMeshes[0] being there, and flattens all submeshes of the source into it.
void AppendCopy(RawMesh& mesh, const RawMesh& source, const MeshInstance& instance) {
  const Mat4 matrix = Compose(instance.position, instance.rotation, instance.scale);
  // Normals need the inverse transpose to stay at right angles to a surface that is scaled
  // unevenly: with scale (2, 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0) before it is
  // normalized. Tangents lie in the surface and so take the matrix itself.
  const glm::mat3 turn(matrix);
  // A copy that is scaled flat has no inverse, and gets no normals.
  const glm::mat3 normalTurn =
      glm::determinant(turn) == 0 ? glm::mat3(0) : glm::transpose(glm::inverse(turn));

  // Must be read before the vertices are appended. For the second copy of a mesh of 24 vertices it
  // is 24, so source index 3 becomes 27.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const auto& indices : source.subMeshes) {
    for (const std::uint32_t index : indices) mesh.subMeshes[0].push_back(first + index);
  }
  for (const Vec3 vertex : source.vertices) mesh.vertices.push_back(TransformPoint(matrix, vertex));
  for (const Vec3 normal : source.normals) mesh.normals.push_back(Normalized(normalTurn * normal));
  for (const Vec4 tangent : source.tangents) {
    mesh.tangents.emplace_back(Normalized(turn * Vec3(tangent)), tangent.w);
  }
  Append(mesh.colors, source.colors);
  Append(mesh.uv, source.uv);

  const std::size_t count = mesh.vertices.size();
  // Sources may lack tangents or UVs; filling up to the vertex count after each copy keeps the
  // next copy's values aligned with its vertices. For uv2 the resize fills only the new entries,
  // so earlier copies keep their own value.
  mesh.tangents.resize(count, Vec4(0));
  mesh.uv.resize(count, Vec2(0));
  mesh.uv2.resize(count, instance.customUV2);
}

PixelColors ColorsByPixel(MeshCombiner::Instances instances, Color MeshInstance::*color) {
  PixelColors colors;
  for (const MeshInstance& instance : instances) {
    const int x = RoundToInt(instance.customUV2.x);
    const int y = RoundToInt(instance.customUV2.y);
    // emplace does not overwrite, so a second instance that rounds to a taken pixel is noticed
    // here instead of silently losing its colour.
    if (!colors.emplace(std::pair(x, y), instance.*color).second) {
      throw std::invalid_argument(fmt::format("Two instances have the pixel ({}, {})", x, y));
    }
  }
  return colors;
}

}  // namespace

void MeshCombiner::CreatNewMesh(const RawMesh* sourceMesh, Instances instances,
                                MeshFilterCTR& pool) {
  if (!sourceMesh) return Log::Error("sourceMesh == null");
  if (instances.empty()) return Log::Error("meshInstances == null || meshInstances.Count <= 0");
  pool.RecycleAllMeshFilter();
  // Guards the division below. The pool is already recycled, so a source without vertices leaves
  // nothing shown.
  if (sourceMesh->vertices.empty()) return;

  const std::size_t fitting = kMaxVertices / sourceMesh->vertices.size();
  // One copy fewer than fits keeps a group strictly below the limit: with 1000 vertices, 60 would
  // fit and 59 are taken, so 100 instances make groups of 59 and 41. A source of which at most one
  // copy fits gets groups of one.
  const std::size_t perGroup = fitting > 1 ? fitting - 1 : 1;
  Log::Error("PerGroup：{0} DivideGroup：{1}", perGroup,
             (instances.size() + perGroup - 1) / perGroup);
  for (std::size_t first = 0; first < instances.size(); first += perGroup) {
    const Instances group = instances.subspan(first, std::min(perGroup, instances.size() - first));
    pool.GetMeshFilter().mesh = CombineMeshes(sourceMesh, group);
  }
}

std::shared_ptr<const RawMesh> MeshCombiner::CombineMeshes(const RawMesh* sourceMesh,
                                                           Instances instances) {
  if (!sourceMesh) {
    Log::Error("源网格为空！");
    return nullptr;
  }
  if (instances.empty()) {
    Log::Warning("没有要合并的网格实例！");
    return nullptr;
  }
  const auto mesh = std::make_shared<RawMesh>();
  mesh->name = "Combined Mesh";
  // AppendCopy writes to subMeshes[0], so it must exist before the first copy.
  mesh->subMeshes.resize(1);
  for (const MeshInstance& instance : instances) AppendCopy(*mesh, *sourceMesh, instance);
  mesh->RecalculateBounds();
  Log::Info("成功合并 {0} 个网格实例，总顶点数: {1}", instances.size(), mesh->vertices.size());
  return mesh;
}

PixelColors MeshCombiner::GetColorMes(Instances instances) {
  return ColorsByPixel(instances, &MeshInstance::color);
}

PixelColors MeshCombiner::GetSColorMes(Instances instances) {
  return ColorsByPixel(instances, &MeshInstance::shadowColor);
}

}  // namespace millrace
