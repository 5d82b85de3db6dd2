/*
 * Drives the mesh combiner and its data textures from boolean fields that Update polls. In
 * MeshCombinerTest, the instance list is the source for both the combined meshes and the two
 * colour textures, but editing it changes neither: each has to be made again by its own switch. A
 * copy's customUV2 ties it to its pixel in the textures. MeshCombinerUVTest has no meshes and
 * writes straight to a texture that it holds itself.
 */
#include "devtools/experiments/mesh_combiner_test.h"

#include "engine/core/log.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {
namespace {

constexpr const char* kShowTex = "_ShowTex";
constexpr const char* kColorTex = "_ShowTex_Color";
constexpr const char* kShadowColorTex = "_ShowTex_ShadowColor";
// Both corners are exclusive ends for PixelsBelow: this one covers 0 to 4 on each axis, 25 pixels,
// and the next one 0 to 49, 2500 pixels.
constexpr Pixel kGridCorner{5, 5};
constexpr Pixel kTextureCorner{50, 50};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Reads and clears in one step, so a switch is off again before its action runs and does not
// repeat if that action throws.
bool Take(bool& flag) { return std::exchange(flag, false); }

// The fields that both experiments have.
template <class Experiment>
void DescribeTexture(Fields& field, Experiment& experiment) {
  field("material", experiment.material);
  field("Size", experiment.Size);
  field("TextChangeIndex", experiment.TextChangeIndex);
  field("CreateNewTex", experiment.CreateNewTex);
  field("ClickADDToTex", experiment.ClickADDToTex);
  field("ClickRemoveToTex", experiment.ClickRemoveToTex);
  field("RangeAddPointTOTex", experiment.RangeAddPointTOTex);
}

}  // namespace

const RegisterComponent<MeshCombinerTest> kMeshCombinerTest;
const RegisterComponent<MeshCombinerUVTest> kMeshCombinerUVTest;

void MeshCombinerTest::Describe(Fields& field) {
  DescribeTexture(field, *this);
  field("sourceMesh", sourceMesh);
  field("ClickToCombinerMesh", ClickToCombinerMesh);
  field("CreateNewColorTex", CreateNewColorTex);
  field("CreateNewShadowColorTex", CreateNewShadowColorTex);
  field("TestCreatMeshInstances", TestCreatMeshInstances);
  field("TestChangeColor", TestChangeColor);
  field("SaveMeshToLocal", SaveMeshToLocal);
}

void MeshCombinerTest::Awake() {
  Node& node = GetNode();
  // The pool may already be on the node and is then reused, along with any material set on it. The
  // textures are added without such a lookup, because three separate components of the same type
  // are needed.
  meshFilterCTR_ = node.GetOrAdd<MeshFilterCTR>();
  if (!meshFilterCTR_->material) meshFilterCTR_->material = material;
  texture2DCTR_ = node.Add<Texture2DCTR>();
  texture2DCTR_Color_ = node.Add<Texture2DCTR>();
  texture2DCTR_SColor_ = node.Add<Texture2DCTR>();
}

void MeshCombinerTest::Start() {
  // HasTexture is asked first because linking without a texture would log an error.
  if (material && ShowTexture().HasTexture()) ShowTexture().Link(kShowTex, *material);
}

void MeshCombinerTest::AddInstance(Vec3 position, Quat rotation, Vec3 scale, Vec2 uv2) {
  meshInstances_.push_back({position, rotation, scale, uv2, {}, {}});
}

void MeshCombinerTest::Clear() {
  ClearInstances();
  meshFilterCTR_->RecycleAllMeshFilter();
}

// The order decides what switches set in the same frame see. Meshes and textures are made from the
// instances as they were before BuildGrid or Recolor, so those edits show only after a later
// rebuild. New textures come before the pixel edits, which therefore land in the new one.
void MeshCombinerTest::Update() {
  if (Take(ClickToCombinerMesh)) {
    MeshCombiner::CreatNewMesh(sourceMesh.get(), meshInstances_, *meshFilterCTR_);
  }
  CreateTextures();
  if (Take(ClickADDToTex)) ShowTexture().AddPoint(TextChangeIndex);
  if (Take(ClickRemoveToTex)) ShowTexture().RemovePoint(TextChangeIndex);
  if (Take(TestCreatMeshInstances)) BuildGrid();
  if (Take(RangeAddPointTOTex)) ShowTexture().RemovePoints(PixelsBelow(kGridCorner));
  if (Take(TestChangeColor)) Recolor();
  if (SaveMeshToLocal) Log::Error("暂时不支持");
}

void MeshCombinerTest::CreateTextures() {
  if (Take(CreateNewTex)) ShowTexture().CreatNewTex(kShowTex, Size, material.get());
  if (Take(CreateNewColorTex)) {
    // The colours are collected before CreatNewTex is entered, so when two instances share a pixel
    // the exception leaves the old texture in place.
    ColorTexture().CreatNewTex(kColorTex, Size, material.get(),
                               MeshCombiner::GetColorMes(meshInstances_));
  }
  if (Take(CreateNewShadowColorTex)) {
    ShadowColorTexture().CreatNewTex(kShadowColorTex, Size, material.get(),
                                     MeshCombiner::GetSColorMes(meshInstances_));
  }
}

void MeshCombinerTest::BuildGrid() {
  ClearInstances();
  // The cell serves as both place and pixel: the copy at (2, 0, 3) reads pixel (2, 3). A Size with
  // a zero or negative side leaves the list empty.
  for (const Pixel cell : PixelsBelow(Size)) AddInstance({cell.x, 0, cell.y}, cell);
}

void MeshCombinerTest::Recolor() {
  for (MeshCombiner::MeshInstance& instance : meshInstances_) {
    // The comparison is exact, which suits the whole numbers that BuildGrid stores. With
    // TextChangeIndex.x at 2, the cells (2, 0), (2, 1) and so on turn red, whatever
    // TextChangeIndex.y is.
    instance.color = instance.customUV2.x == static_cast<float>(TextChangeIndex.x) ? kRed : kGrey;
    instance.shadowColor = kGrey;
  }
}

void MeshCombinerUVTest::Describe(Fields& field) { DescribeTexture(field, *this); }

void MeshCombinerUVTest::Update() {
  if (Take(CreateNewTex)) {
    // An unusable Size gives null here; Link then returns without touching the material.
    texture = MakeDataTexture(Size, TextureFormat::R8, TextureFilter::Bilinear);
    Link();
  }
  if (Take(ClickADDToTex)) MarkChosenPixel("Add", true);
  if (Take(ClickRemoveToTex)) MarkChosenPixel("RemovePoint", false);
  if (Take(RangeAddPointTOTex)) MarkPixels(texture.get(), PixelsBelow(kTextureCorner), false);
}

void MeshCombinerUVTest::Link() const {
  if (!material || !texture) return;
  // The material gets a weak reference, so it does not keep the texture alive; this component's
  // own pointer does.
  material->properties[kShowTex] = std::weak_ptr<const DataTexture>(texture);
}

void MeshCombinerUVTest::MarkChosenPixel(std::string_view verb, bool white) const {
  Log::Info("{}({}, {})", verb, TextChangeIndex.x, TextChangeIndex.y);
  // The chosen pixel is passed as a span of one, so single and ranged edits share MarkPixels and
  // its check for a missing texture.
  MarkPixels(texture.get(), {&TextChangeIndex, 1}, white);
}

}  // namespace millrace
