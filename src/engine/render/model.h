#pragma once

#include <vector>

#include "engine/render/mesh_source.h"
#include "engine/scene/component.h"

namespace millrace {

// Shows a mesh at its node for as long as it runs; disable it to hide the mesh and keep the
// children. The running ones are in Roster<Model>. Models on the layer UI are left to the
// interface.
class Model : public Component {
 public:
  // In the node's own space. May be null.
  const std::shared_ptr<const Mesh>& GetMesh() const { return source_.Get(); }
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  // The model file it shows; empty for inline parts and for a mesh made at run time.
  std::string Path() const { return source_.Path(); }
  // A point at the node when there is no mesh.
  const Bounds& WorldBounds() const;

  // How far the pattern of its Belt and Water parts has moved, on top of `scroll`.
  void SetTextureOffset(Vec2 offset) { textureOffset_ = offset; }
  Vec2 TextureOffset() const;

  void Describe(Fields& field) override;

  Color tint;  // Multiplies its colours; an alpha below 1 makes it transparent.
  bool unlit = false;
  bool shadow = true;
  bool billboard = false;  // Keeps its +z pointing away from the viewer, as a sprite does.
  Vec2 scroll{0};          // Texture offset a second: across, along.

 private:
  void OnEnable() override;
  void OnDisable() override;

  MeshSource source_;
  Vec2 textureOffset_{0};
  mutable Bounds worldBounds_;
  mutable std::uint32_t boundsPoseVersion_ = 0;  // No pose has version 0.
};

}  // namespace millrace
