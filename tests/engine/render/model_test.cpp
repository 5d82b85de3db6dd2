/*
 * Checks meshes baked from YAML model descriptions by numbers that can be worked out by hand:
 * volume, area, bounds, corner counts and index ranges. MeshOf and Bake spawn a node with a Model
 * and hand back its mesh, while the tests of sharing and of mistakes also register model resources
 * and load them by path. The geometry is then read from the index and vertex lists.
 */
#include "engine/render/model.h"

#include "engine/resources/resources.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Hands over copies of the three corners of each triangle. The index count has to be a multiple of
// 3, or the last round would read past the end of the list.
template <class F>
void ForEachTriangle(const Mesh& mesh, F visit) {
  for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
    const auto at = [&](int corner) { return mesh.Vertices()[mesh.Indices()[i + corner]]; };
    visit(at(0), at(1), at(2));
  }
}

// Right only for a closed surface whose faces all look outward. It is measured from a point
// outside, so that a missing face shows too.
float VolumeOf(const Mesh& mesh) {
  const Vec3 from{3, -4, 5};
  float volume = 0;
  ForEachTriangle(mesh, [&](Vertex a, Vertex b, Vertex c) {
    // A triangle and the point span a tetrahedron, whose signed volume is a sixth of the triple
    // product. Faces turned away from the point add and those turned towards it subtract, which
    // leaves the enclosed volume.
    volume += glm::dot(a.position - from, glm::cross(b.position - from, c.position - from)) / 6;
  });
  return volume;
}

class ModelTest : public EngineTest {
 protected:
  // A description that fails to spawn gives a null mesh.
  std::shared_ptr<const Mesh> MeshOf(const std::string& fields) {
    const Handle<Node> node = SpawnYaml("Model: " + fields);
    return node ? node->Get<Model>()->GetMesh() : nullptr;
  }
  std::shared_ptr<const Mesh> Bake(const std::string& part) {
    return MeshOf("{parts: [{" + part + "}]}");
  }
};

TEST_F(ModelTest, SolidsAreClosedFaceOutwardAndLieWhereTheyAreWritten) {
  // A taper of 0 makes the box a pyramid, 2 * 2 * 2 / 3 = 2.667, and the lean moves its tip to x =
  // 2 without changing that. Round shapes are measured as polygons: with 64 sides a circle of
  // radius 1 has an area of 3.137, so the tube, with a path 4 long, holds 12.55. The L-shaped
  // prism is listed counterclockwise and the triangles clockwise, and both must come out facing
  // outward.
  const struct {
    const char* part;
    float volume;
    Vec3 min, max;
  } cases[] = {
      {"box: [1, 2, 3], base: true", 6, {-0.5, 0, -1.5}, {0.5, 2, 1.5}},
      {"box: 2, bevel: 0.5", 5.667f, -kOne, kOne},
      {"box: 2, taper: 0, lean: [2, 0]", 2.667f, -kOne, {2, 1, 1}},
      {"box: [2, 1], from: [0, 0, 0], to: [0, 0, 3]", 6, {-1, -0.5, 0}, {1, 0.5, 3}},
      {"box: 1, pos: [2, 0, 0], mirror: x", 2, {-2.5, -0.5, -0.5}, {2.5, 0.5, 0.5}},
      {"box: 1, pos: [0, 0, 1], repeat: {ring: 1, count: 4}",
       4,
       {-2.5, -0.5, -2.5},
       {2.5, 0.5, 2.5}},
      {"cylinder: [1, 4], axis: x, sides: 64, rim: 0.2", 12.55f, {-2, -1, -1}, {2, 1, 1}},
      {"cylinder: [1, 2], arc: [0, 90], sides: 32", kPi / 2, {0, -1, 0}, kOne},
      {"cone: [1, 3], axis: z, sides: 64, base: true", 3.137f, {-1, 0, -1.5}, {1, 2, 1.5}},
      {"sphere: 1, detail: 0", 1.333f, -kOne, kOne},
      {"sphere: [1, 2, 1], detail: 3", 8.09f, {-1, -2, -1}, {1, 2, 1}},
      {"dome: 1, sides: 64, rings: 32", 2.09f, {-1, 0, -1}, kOne},
      {"torus: [2, 1], arc: [0, 180], sides: 64, rings: 64",
       4.92f,
       {0, -0.5, -2.5},
       {2.5, 0.5, 2.5}},
      {"lathe: [[1, 0], [1, 1], [0, 4]], sides: 64", 6.273f, {-1, 0, -1}, {1, 4, 1}},
      {"ring: [1, 2], height: -1, arc: [90, 180]", 2.355f, {0, -1, -2}, {2, 0, 0}},
      {"prism: [[0, 0], [3, 0], [3, 1], [1, 1], [1, 2], [0, 2]]", 4, {0, 0, -0.5}, {3, 2, 0.5}},
      {"prism: [[0, 2], [3, 0], [0, 0]], axis: x, depth: 2", 6, {-1, 0, 0}, {1, 2, 3}},
      {"prism: [[0, 2], [3, 0], [0, 0]], axis: y, depth: 2", 6, {0, -1, 0}, {3, 1, 2}},
      {"tube: [[0, 0, 0], [0, 2, 0], [2, 2, 0]], radius: 1, sides: 64",
       12.55f,
       {-1, 0, -1},
       {2, 3, 1}},
  };
  for (const auto& [part, volume, min, max] : cases) {
    SCOPED_TRACE(part);
    const auto mesh = Bake(part);
    ASSERT_TRUE(mesh);
    EXPECT_NEAR(VolumeOf(*mesh), volume, 0.02f);
    EXPECT_THAT(mesh->GetBounds().min, IsNear(min, 0.03f));
    EXPECT_THAT(mesh->GetBounds().max, IsNear(max, 0.03f));
  }
}

TEST_F(ModelTest, FlatShapesLookUpCoverTheirAreaOnceAndCastNoShadow) {
  const std::pair<const char*, float> cases[] = {
      {"plane: [2, 3], cells: [4, 2]", 6},
      {"ring: [1, 2], sides: 128", 3 * kPi},
      {"ribbon: [[0, 0, 0], [0, 0, 4], [3, 0, 4]]", 7},
      {"ribbon: [[0, 0, 0], [0, 0, 4], [4, 0, 4], [4, 0, 0]], closed: true", 16},
      {"ribbon: [[0, 0, 0], [0, 0, 5.5]], width: 2, dash: [1, 0.5]", 8},
  };
  for (const auto& [part, expected] : cases) {
    SCOPED_TRACE(part);
    const auto mesh = Bake(part);
    float area = 0;
    ForEachTriangle(*mesh, [&](Vertex a, Vertex b, Vertex c) {
      EXPECT_THAT(a.normal, IsNear(kUp));
      // Half the cross product's y is the signed area seen from above: a triangle facing down
      // would subtract, and an overlap would count twice. The dashed ribbon has dashes starting at
      // 0, 1.5, 3 and 4.5, so 4 * 1 * 2 = 8.
      area += glm::cross(b.position - a.position, c.position - a.position).y / 2;
    });
    EXPECT_NEAR(area, expected, 0.01f);
    EXPECT_EQ(mesh->Sections().at(0).casterCount, 0u);
  }
}

TEST_F(ModelTest, RougheningLeavesNoCracks) {
  std::map<std::array<int, 3>, int> facesAtCorner;
  const auto mesh = Bake("sphere: 1, detail: 2, rough: 0.2");
  for (const Vertex& vertex : mesh->Vertices()) {
    const Vec3 p = vertex.position * 100.f;
    // Copies of one corner that were moved apart would round to different keys, in hundredths of a
    // unit, and push the count past 42.
    ++facesAtCorner[{RoundToInt(p.x), RoundToInt(p.y), RoundToInt(p.z)}];
  }
  EXPECT_EQ(facesAtCorner.size(), 42u);
}

TEST_F(ModelTest, PaintReachesThroughGroupsAndParameters) {
  Resources::Provide("models/crate.yaml", R"(
params: {paint: ff0000, lid: false}
parts:
  - {color: $paint, parts: [{box: 1}]}
  - {box: 1, pos: [0, 5, 0], when: $lid})");
  const auto mesh = Bake("use: models/crate, with: {paint: 0000ff}, top: ffffff, bottom: false");
  // A box has 12 triangles; bottom: false takes 2 away, and the second box stays out because $lid
  // is false.
  EXPECT_EQ(mesh->TriangleCount(), 10);
  for (const Vertex& vertex : mesh->Vertices()) {
    EXPECT_EQ(vertex.color, (vertex.normal.y > 0.5f ? Color{} : Color{0, 0, 1}));
  }
}

TEST_F(ModelTest, EqualDescriptionsShareAMeshAndOverridesReplaceIt) {
  Resources::Provide("models/crate.yaml", "{params: {size: 1}, parts: [{box: $size}]}");
  Resources::Provide("Big.yaml", "Model: {use: models/crate, with: {size: 2}}");
  const auto overridden = [&](const std::string& fields) {
    return SpawnYaml("use: Big\nModel: " + fields)->Get<Model>()->GetMesh();
  };
  // Comparing shared pointers compares addresses, so equality means the very same mesh, not merely
  // an equal one.
  EXPECT_EQ(MeshOf("models/crate"), LoadMesh("models/crate"));
  EXPECT_EQ(overridden("{tint: red}"), MeshOf("{use: models/crate, with: {size: 2}}"));
  EXPECT_EQ(overridden("{with: {size: 3}}")->GetBounds().Size(), Vec3(3));
  EXPECT_EQ(overridden("models/fx/chip"), LoadMesh("models/fx/chip"));
  EXPECT_EQ(overridden("{parts: [{sphere: 1}]}"), Bake("sphere: 1"));
}

TEST_F(ModelTest, LargeMeshIsCutIntoTightChunksWithCastersFirst) {
  const auto mesh = MeshOf(R"({parts: [{plane: 60, cells: 20},
      {box: 1, repeat: {grid: [10, 1, 10], step: 3}}, {box: 1, color: white/0.5}]})");
  ASSERT_EQ(mesh->Sections().size(), 2u);
  EXPECT_EQ(mesh->Sections()[1].material, Material::Glass);
  const Mesh::Section& solid = mesh->Sections()[0];
  // 100 boxes of 12 triangles make 36 indices each; the plane must not count among them.
  EXPECT_EQ(solid.casterCount, 100u * 36);

  std::uint32_t next = 0;
  for (const Mesh::Chunk& chunk : solid.chunks) {
    // Stores this chunk's end in next and compares the old value, the end of the chunk before,
    // with this chunk's start. With the check after the loop, this shows that the chunks cover the
    // section without gap or overlap.
    EXPECT_EQ(std::exchange(next, chunk.first + chunk.count), chunk.first);
    EXPECT_EQ(chunk.bounds.Size().y > 0, chunk.first < solid.casterCount);
    EXPECT_LT(Length(chunk.bounds.Size()), 12);
    for (std::uint32_t i = chunk.first; i < next; ++i) {
      const Vec3 point = mesh->Vertices()[mesh->Indices()[i]].position;
      EXPECT_EQ(glm::clamp(point, chunk.bounds.min, chunk.bounds.max), point);
    }
  }
  EXPECT_EQ(next, solid.count);
}

TEST_F(ModelTest, MistakesNameFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{box: 1, sides: 5}", "unknown field 'sides'"},
      {"{pos: [0, 1, 0]}", "needs a shape"},
      {"{cylinder: 1, sides: 2}", "at least 3 sides"},
      {"{cone: 1, sides: 100000}", "out of range"},
      {"{box: 1, color: mauve}", "expected a colour"},
      {"{box: 1, from: [0, 0, 0]}", "go together"},
      {"{box: 1, mirror: w}", "letters"},
      {"{prism: [[0, 0], [1, 1]]}", "3 to 256 points"},
      {"{ribbon: [[1, 1, 1], [1, 1, 1]]}", "2 different points"},
      {"{use: models/nothing}", "no resource"},
      {"{use: models/fx/chip, with: {size: 2}}", "unknown parameter"},
      {"{use: $self}", "use itself"},
  };
  int number = 0;
  for (const auto& [part, problem] : cases) {
    const std::string path = "models/bad" + std::to_string(++number);
    Resources::Provide(path + ".yaml", "params: {self: " + path + "}\nparts: [" + part + "]");
    EXPECT_FALSE(LoadMesh(path));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(path + ".yaml:2"), HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace millrace
