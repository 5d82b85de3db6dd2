/*
 * Turns a mesh into OBJ text and writes it to a file, by call or at the press of a button. The
 * button looks up its mesh filter at each press, so it saves the mesh that is shown at that
 * moment, named after the filter's node.
 */
#include "devtools/meshes/mesh_saver.h"

#include "devtools/data_file.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/custom/mesh_filter.h"
#include "engine/resources/fields.h"
#include "engine/ui/controls/pointer_target.h"

namespace millrace {
namespace {

// A corner cites only what the mesh has: vertex, UV and normal, all by the same number.
std::string_view CornerFormat(const RawMesh& mesh) {
  // OBJ leaves the UV slot empty when there are only normals, as in 1//1. Citing a list that the
  // text lacks would make the face invalid.
  if (mesh.normals.empty()) return mesh.uv.empty() ? " {0}" : " {0}/{0}";
  return mesh.uv.empty() ? " {0}//{0}" : " {0}/{0}/{0}";
}

}  // namespace

const RegisterComponent<MeshSaveButton> kMeshSaveButton;

void MeshSaver::SaveMeshAsOBJ(const RawMesh& mesh, const std::string& fileName) {
  Log::Info("Mesh saved to: {}", WriteDataFile(fileName + ".obj", MeshToOBJ(mesh)).string());
}

std::string MeshSaver::MeshToOBJ(const RawMesh& mesh) {
  std::string text;
  // Normals are mirrored in x just like the vertices, so that they still stand on their faces.
  for (const Vec3 v : mesh.vertices) text += Format("v {0} {1} {2}\n", -v.x, v.y, v.z);
  for (const Vec3 n : mesh.normals) text += Format("vn {0} {1} {2}\n", -n.x, n.y, n.z);
  for (const Vec2 uv : mesh.uv) text += Format("vt {0} {1}\n", uv.x, uv.y);

  const std::vector<std::uint32_t> indices = mesh.Triangles();
  // Triangles of all sub-meshes that the list holds follow each other without group lines. Indices
  // left over after the last full triangle are dropped.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    text += 'f';
    // OBJ counts from 1, so the indices 0, 1, 2 of a mesh with UVs and normals become "f 1/1/1
    // 2/2/2 3/3/3".
    for (std::size_t k = i; k < i + 3; ++k) text += Format(CornerFormat(mesh), indices[k] + 1);
    text += '\n';
  }
  return text;
}

void CustomFBXExporter::ExportMeshToFBX(const RawMesh&, const std::string&, const std::string&) {
  Log::Error("Nothing was exported: switch on the FBX output option first");
}

void MeshSaveButton::Describe(Fields& field) { field("filter", filter); }

void MeshSaveButton::Start() {
  if (const auto button = GetNode().Require<PointerTarget>()) {
    button->onClick.Add(this, &MeshSaveButton::Save);
  }
}

void MeshSaveButton::Save() {
  const auto shown = GetNode().Require<MeshFilter>(filter);
  if (shown && shown->mesh) MeshSaver::SaveMeshAsOBJ(*shown->mesh, shown->GetNode().Name());
}

}  // namespace millrace
