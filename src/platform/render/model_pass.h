#pragma once

#include <map>
#include <unordered_map>

#include "platform/render/merged_batches.h"
#include "platform/render/shadow_map.h"

namespace millrace {

// The light of one pass.
struct Lighting {
  int ShadowSamples() const { return !shadows ? 0 : softShadows ? 4 : 1; }
  // Hands it to a program in use that is made of the model shaders.
  void Feed(const GlProgram& program) const;

  Vec3 toSun;
  Vec3 toSky = kUp;
  // Else there is no ground at height 0 and nothing lies in shadow, but the same shaders serve.
  bool inWorld = true;
  const ShadowMap* shadows = nullptr;  // May be null.
  bool softShadows = false;
};

// Draws lists of batches into the bound framebuffer, and keeps their meshes on the GPU. It leaves
// depth test, culling and blending off.
class ModelPass {
 public:
  ModelPass();

  // Lets go of the meshes that the game no longer has. Once a frame, before any drawing.
  void DropOrphans();

  void DrawDepth(DrawList& list);
  // What is solid, then what is transparent from back to front.
  void DrawColor(DrawList& list, const Lighting& lighting);

 private:
  void Begin(DrawList& list);
  void End();
  void DrawMerged();
  void UseProgram(Material material, const View& view, const Lighting& lighting);
  void DrawSection(DrawList& list, std::size_t batch, const Mesh::Section& section, Faces faces);

  GlProgram depthProgram_;
  // By material and shadow samples; each is compiled when it is first needed.
  std::map<std::pair<Material, int>, GlProgram> programs_;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  MergedBatches merged_;
  GlBuffer instanceBuffer_;
  std::vector<Instance> instances_;          // The first is for the merged batches.
  std::vector<std::size_t> firstInstances_;  // Of each batch in the buffer.
};

}  // namespace millrace
