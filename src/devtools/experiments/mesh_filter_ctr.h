#pragma once

#include <vector>

#include "engine/render/custom/mesh_filter.h"

namespace millrace {

// A pool of the nodes that show combined meshes. They are its children, and share its material.
class MeshFilterCTR : public Component {
 public:
  MeshFilter& GetMeshFilter();
  void RecycleAllMeshFilter();
  const std::vector<Handle<MeshFilter>>& MeshFilterInUsed() const { return meshFilterInUsed_; }

  void Describe(Fields& field) override;

  std::shared_ptr<ShaderMaterial> material;

 private:
  std::vector<Handle<MeshFilter>> meshFilterStack_;
  std::vector<Handle<MeshFilter>> meshFilterInUsed_;
};

}  // namespace millrace
