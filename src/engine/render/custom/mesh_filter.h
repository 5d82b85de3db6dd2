#pragma once

#include "engine/render/custom/raw_mesh.h"
#include "engine/render/custom/shader_material.h"
#include "engine/scene/component.h"

namespace millrace {

// Shows a raw mesh with a custom shader at its node, in a draw of its own, for as long as it runs
// and has both. The running ones are in Roster<MeshFilter>.
class MeshFilter : public Component {
 public:
  // A point at the node when there is no mesh.
  Bounds WorldBounds() const;

  void Describe(Fields& field) override;

  std::shared_ptr<ShaderMaterial> material;
  std::shared_ptr<const RawMesh> mesh;
  bool shadow = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace millrace
