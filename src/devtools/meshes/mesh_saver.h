#pragma once

#include <string>

#include "engine/render/custom/raw_mesh.h"
#include "engine/scene/component.h"

namespace millrace {

// Writes meshes as Wavefront OBJ text. That format is right-handed, so x is mirrored; the corners
// of a triangle keep their order.
class MeshSaver {
 public:
  // To "<fileName>.obj" in the save folder. Throws std::runtime_error when that cannot be written.
  static void SaveMeshAsOBJ(const RawMesh& mesh, const std::string& fileName);
  static std::string MeshToOBJ(const RawMesh& mesh);
};

// There is no FBX output: this only says so.
class CustomFBXExporter {
 public:
  static void ExportMeshToFBX(const RawMesh& mesh, const std::string& folder,
                              const std::string& fileName);
};

// Makes the button on its node save the mesh of a MeshFilter, under the name of that filter's node.
class MeshSaveButton : public Component {
 public:
  void Describe(Fields& field) override;

  std::string filter;  // Its path.

 private:
  void Start() override;
  void Save();
};

}  // namespace millrace
