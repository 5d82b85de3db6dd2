#pragma once

#include "devtools/experiments/mesh_combiner.h"

namespace millrace {

// Tries out the combiner and its three data textures, which it keeps on its own node with the pool
// of filters. A switch that is turned on is acted on in the next frame, and turns itself off.
class MeshCombinerTest : public Component {
 public:
  void AddInstance(Vec3 position, Quat rotation, Vec3 scale, Vec2 uv2);
  void AddInstance(Vec3 position, Vec2 uv2) { AddInstance(position, kNoRotation, kOne, uv2); }
  void ClearInstances() { meshInstances_.clear(); }
  // Also takes away what is shown.
  void Clear();

  // Which copies show, their colours, and their colours in shade.
  Texture2DCTR& ShowTexture() const { return *texture2DCTR_; }
  Texture2DCTR& ColorTexture() const { return *texture2DCTR_Color_; }
  Texture2DCTR& ShadowColorTexture() const { return *texture2DCTR_SColor_; }

  void Describe(Fields& field) override;

  std::shared_ptr<ShaderMaterial> material;
  std::shared_ptr<const RawMesh> sourceMesh;
  Pixel Size{0};
  Pixel TextChangeIndex{0};

  // The switches, in the order in which they are acted on.
  bool ClickToCombinerMesh = false;
  bool CreateNewTex = false;
  bool CreateNewColorTex = false;
  bool CreateNewShadowColorTex = false;
  bool ClickADDToTex = false;           // Shows the copy at TextChangeIndex.
  bool ClickRemoveToTex = false;        // Hides it.
  bool TestCreatMeshInstances = false;  // Makes the instances a grid of Size.
  bool RangeAddPointTOTex = false;      // Hides a corner of the grid.
  bool TestChangeColor = false;         // Makes the row of TextChangeIndex red, the rest grey.
  bool SaveMeshToLocal = false;         // Not supported: stays on, and says so every frame.

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void CreateTextures();
  void BuildGrid();
  void Recolor();

  Handle<MeshFilterCTR> meshFilterCTR_;
  Handle<Texture2DCTR> texture2DCTR_;
  Handle<Texture2DCTR> texture2DCTR_Color_;
  Handle<Texture2DCTR> texture2DCTR_SColor_;
  std::vector<MeshCombiner::MeshInstance> meshInstances_;
};

// Tries out pixel writes on a smoothly filtered texture, by the same kind of switches.
class MeshCombinerUVTest : public Component {
 public:
  void Describe(Fields& field) override;

  std::shared_ptr<ShaderMaterial> material;
  std::shared_ptr<DataTexture> texture;
  Pixel Size{0};
  Pixel TextChangeIndex{0};
  bool CreateNewTex = false;
  bool ClickADDToTex = false;
  bool ClickRemoveToTex = false;
  bool RangeAddPointTOTex = false;

 private:
  void Start() override { Link(); }
  void Update() override;

  void Link() const;
  void MarkChosenPixel(std::string_view verb, bool white) const;
};

}  // namespace millrace
