/*
 * Checks the mesh tools at two levels. The first tests build ribbons, OBJ text, paths and combined
 * meshes and compare their numbers directly. The later ones draw into a small offscreen picture
 * and read single pixels, since their results exist only once shaders have run; their fixture adds
 * a screen and a camera to the first one.
 */
#include "devtools/experiments/computer_buffer_ctr.h"
#include "devtools/experiments/mesh_combiner_test.h"
#include "devtools/meshes/custom_line_renderer.h"
#include "devtools/meshes/mesh_saver.h"
#include "devtools/meshes/snake_path_data.h"
#include "engine/core/host.h"
#include "engine/render/graphics_info.h"
#include "engine/resources/resources.h"
#include "platform/offscreen.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MeshToolsTest : public EngineTest {
 protected:
  // Takes the inside of a YAML map, without its braces. The result is null for a single point, so
  // a caller that reads the mesh has to give at least two.
  std::shared_ptr<const RawMesh> Ribbon(const std::string& fields) {
    return SpawnYaml("CustomLineRenderer: {" + fields + "}")
        ->Get<CustomLineRenderer>()
        ->GenerateMesh();
  }
};

RawMesh OneTriangle() {
  RawMesh mesh;
  mesh.vertices = {kZero, kRight, {0.5f, 0, -2}};
  mesh.subMeshes = {{0, 1, 2}};
  return mesh;
}

// Vertices come in pairs across the ribbon: pair 1 is vertices 2 and 3, which is the corner of a
// mitred line with three points.
float WidthAt(const RawMesh& mesh, int pair) {
  return Distance(mesh.vertices[2 * pair], mesh.vertices[2 * pair + 1]);
}

TEST_F(MeshToolsTest, RibbonHasTwoSidesAndRunsFromOneToZero) {
  const auto mesh = Ribbon("points: [[0, 0, 0], [2, 0, 0]]");
  EXPECT_THAT(mesh->vertices, ElementsAre(IsNear(Vec3(0, 0, 0.05f)), IsNear(Vec3(0, 0, -0.05f)),
                                          IsNear(Vec3(2, 0, 0.05f)), IsNear(Vec3(2, 0, -0.05f))));
  EXPECT_THAT(mesh->uv, ElementsAre(Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 0)));
  EXPECT_THAT(mesh->normals[0], IsNear(kUp));
  // The last six indices are the same two triangles wound the other way, 0 2 1 again as 1 2 0, so
  // the ribbon can be seen from both sides.
  EXPECT_THAT(mesh->Triangles(), ElementsAre(0, 2, 1, 1, 2, 3, 1, 2, 0, 3, 2, 1));
  EXPECT_EQ(Ribbon("points: [[1, 1, 1]]"), nullptr);
}

TEST_F(MeshToolsTest, RibbonCornersAreRoundedOrMitred) {
  const auto round = Ribbon("points: [[0, 0, 0], [2, 0, 0], [2, 0, 2]]");
  // One pair at each end and five round the corner make 7. The arc begins 0.5 before the corner
  // (2, 0, 0) and ends 0.5 after it, so its centre is (1.5, 0, 0.5).
  ASSERT_EQ(round->vertices.size(), 2u * 7);
  for (int pair = 1; pair <= 5; ++pair) {
    const Vec3 middle = (round->vertices[2 * pair] + round->vertices[2 * pair + 1]) / 2.f;
    EXPECT_NEAR(Distance(middle, {1.5f, 0, 0.5f}), 0.5f, 1e-4f);
  }
  const auto loop = Ribbon("points: [[0, 0, 0], [4, 0, 0], [4, 0, 4]], IsLoop: true");
  EXPECT_EQ(loop->vertices.size(), 2u * (2 + 3 * 5));

  // A mitre widens by 1 / cos(turn / 2): 90 degrees give 1 / cos 45 = 1.414. For 160 that would be
  // 5.76, so the 3 is a cap that keeps sharp turns from growing long spikes.
  const std::pair<float, float> widthByTurn[] = {{0.1f, 1}, {10, 1.004f}, {90, 1.414f}, {160, 3}};
  for (const auto& [turn, width] : widthByTurn) {
    const Vec3 end = kForward + AngleAxis(turn, kUp) * kForward;
    const auto mitred = Ribbon(fmt::format(
        "points: [0, [0, 0, 1], [{:f}, 0, {:f}]], lineWidth: 1, cornerSegments: -1", end.x, end.z));
    EXPECT_NEAR(WidthAt(*mitred, 1), width, 1e-3f) << turn;
  }
}

TEST_F(MeshToolsTest, ObjMirrorsXAndCitesOnlyWhatTheMeshHas) {
  RawMesh mesh = OneTriangle();
  mesh.subMeshes.push_back({2, 1, 0});
  // Indices count from 1, and the faces of both sub-meshes follow each other. A zero x has to
  // print as 0, though changing its sign gives -0 in floats.
  EXPECT_EQ(MeshSaver::MeshToOBJ(mesh), "v 0 0 0\nv -1 0 0\nv -0.5 0 -2\nf 1 2 3\nf 3 2 1\n");
  mesh.normals.assign(3, kRight);
  EXPECT_THAT(MeshSaver::MeshToOBJ(mesh), HasSubstr("vn -1 0 0\nf 1//1 2//2 3//3\n"));
  mesh.uv.assign(3, {0.25f, 1});
  EXPECT_THAT(MeshSaver::MeshToOBJ(mesh), HasSubstr("vt 0.25 1\nf 1/1/1 2/2/2 3/3/3\n"));

  Host::Get().saveDir = TempDir();
  MeshSaver::SaveMeshAsOBJ(mesh, "tile");
  EXPECT_EQ(std::filesystem::file_size(TempDir() / "tile.obj"), MeshSaver::MeshToOBJ(mesh).size());
  EXPECT_THROW(MeshSaver::SaveMeshAsOBJ(mesh, "../tile"), std::runtime_error);
}

TEST_F(MeshToolsTest, PathIsSampledByLength) {
  const auto path = SpawnYaml("{pos: [5, 0, 0], SnakePathData: [[0, 0, 0], [1, 0, 0], [1, 3, 0]]}")
                        ->Get<SnakePathData>();
  // The lengths are 1 + 3 = 4, so 0.5 lies 2 along the path at local (1, 1, 0), and the node's own
  // 5 is added on x.
  EXPECT_THAT(path->PickWorldPosByProcess(0.5f), IsNear(Vec3(6, 1, 0)));
  EXPECT_THAT(path->GetLocalTangentByProcess(0.5f), IsNear(kUp));
  EXPECT_THAT(path->GetLocalTangentByProcess(-1), IsNear(kRight));
  // Index 3 is one past the last point and must change nothing. Removing point 0 then leaves the
  // part of length 3.
  path->DeletePoint(3);
  path->DeletePoint(0);
  EXPECT_EQ(path->GetTotalLength(), 3);
  // Equal points give a total length of 0, where the position must still be valid and the tangent
  // is zero for want of a direction.
  path->SetPoints({kOne, kOne, kOne});
  EXPECT_EQ(path->PickLocalPosByProcess(0.5f), kOne);
  EXPECT_EQ(path->GetLocalTangentByProcess(0.5f), kZero);
}

TEST_F(MeshToolsTest, CombinerKeepsGroupsBelowTheVertexLimit) {
  const auto pool = SpawnYaml("MeshFilterCTR:")->Get<MeshFilterCTR>();
  const auto groups = [&](std::size_t vertices, std::size_t copies) {
    RawMesh source;
    source.vertices.resize(vertices, kZero);
    MeshCombiner::CreatNewMesh(&source, std::vector<MeshCombiner::MeshInstance>(copies), *pool);
    std::vector<std::size_t> sizes;
    for (const auto& filter : pool->MeshFilterInUsed()) {
      sizes.push_back(filter->mesh->vertices.size() / vertices);
    }
    return sizes;
  };
  // 2499 copies of 24 vertices make 59976, and one more would reach 60000, which is already too
  // many. Two copies of 40000 cannot share a group, and a source without vertices gets no group.
  EXPECT_THAT(groups(24, 5000), ElementsAre(2499, 2499, 2));
  EXPECT_THAT(groups(40000, 2), ElementsAre(1, 1));
  EXPECT_THAT(groups(0, 2), ElementsAre());
  // Separate nodes for the three calls would make 3 + 2 + 0 = 5; a count of 3 shows that they are
  // used again.
  EXPECT_EQ(pool->GetNode().ChildCount(), 3);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("PerGroup：2499 DivideGroup：3", "PerGroup：1 DivideGroup：2"));
}

TEST_F(MeshToolsTest, CombinerPosesEachCopy) {
  RawMesh source = OneTriangle();
  source.normals.assign(3, Normalized({1, 1, 0}));
  source.tangents.assign(3, {1, 0, 0, -1});
  std::vector<MeshCombiner::MeshInstance> copies(2);
  copies[1] = {kUp, Euler(0, 90, 0), {2, 1, 1}, {2.5f, 3.5f}, {}, {}};

  const auto mesh = MeshCombiner::CombineMeshes(&source, copies);
  EXPECT_THAT(mesh->Triangles(), ElementsAre(0, 1, 2, 3, 4, 5));
  // Vertex 4 is the second corner of the second copy: (1, 0, 0) is scaled to (2, 0, 0), turned to
  // (0, 0, -2) and raised by 1. The normal takes the inverse scale instead, (0.5, 1, 0) before the
  // turn, to stay at right angles to the stretched surface.
  EXPECT_THAT(mesh->vertices[4], IsNear(Vec3(0, 1, -2)));
  EXPECT_THAT(mesh->normals[4], IsNear(Normalized({0, 2, -1})));
  EXPECT_THAT(mesh->tangents[4], IsNear(Vec4(0, 0, -1, -1)));
  EXPECT_EQ(mesh->uv2[4], Vec2(2.5f, 3.5f));

  // Halves round to the even number, so (2.5, 3.5) gets the key (2, 4). Once the first copy claims
  // the same key, the call throws.
  EXPECT_TRUE(MeshCombiner::GetColorMes(copies).contains({2, 4}));
  copies[0].customUV2 = {2, 4};
  EXPECT_THROW(MeshCombiner::GetColorMes(copies), std::invalid_argument);
}

// Looks straight down on x and z from -4 to 4, at 8 pixels a unit.
class CustomDrawingTest : public MeshToolsTest {
 protected:
  CustomDrawingTest() {
    Host::Get().screenSize = {64, 64};
    camera =
        SpawnYaml("{tag: MainCamera, pos: [0, 9, 0], rot: [90, 0, 0], Camera: 4}")->Get<Camera>();
  }

  // The channels that are bright at each of these x, on the line z = 0: "rgb" is white, "" black.
  std::vector<std::string> Colors(std::initializer_list<int> xs) {
    const Picture picture = screen.Draw();
    std::vector<std::string> colors;
    for (const int x : xs) {
      // x = -3 reads column 8 and x = 3 column 56; 4 would give column 64, just outside the
      // picture.
      const Color c = picture.At(32 + 8 * x, 32);
      colors.push_back(fmt::format("{}{}{}", c.r > 0.7f ? "r" : "", c.g > 0.7f ? "g" : "",
                                   c.b > 0.7f ? "b" : ""));
    }
    return colors;
  }

  Offscreen screen{Quality{}};
  Handle<Camera> camera;
};

TEST_F(CustomDrawingTest, InstancesAreOneDrawAndFollowTheirBuffer) {
  const auto tile =
      SpawnYaml("MeshFilter: {mesh: {parts: [{plane: [0.8, 0.8]}]}}")->Get<MeshFilter>()->mesh;
  const auto holder = Node::Create("Holder");
  ComputerBufferCTR local(camera, *holder, tile, ShaderMaterial::Find("Shaders/points"), 1);
  local.AddPoses(std::vector<Vec3>{{-40, 0, 0}, {-39, 0, 0}, {-39, 0, 0}});
  // Removes one of the two equal points: the other still shows at -39 + 37 = -2. The world space
  // version below drops both of its points at zero.
  local.RemovePoint({-39, 0, 0});
  holder->SetPosition({37, 0, 0});
  ComputerBufferWorldSpaceCTR world(camera, tile, ShaderMaterial::Find("Shaders/instances"), 8);
  world.AddPoses(std::vector<Vec3>{kZero, kZero}, kNoRotation, kOne);
  // The plane becomes 0.8 * 3 = 2.4 long and is turned onto x, so it covers 0.8 to 3.2 and lights
  // both 1 and 3.
  world.AddPoint({2, 0, 0}, Euler(0, 90, 0), {1, 1, 3});
  world.RemovePoint(kZero);

  local.Update();
  world.Update();
  EXPECT_THAT(Colors({-3, -2, -1, 0, 1, 3}), ElementsAre("rgb", "rgb", "", "", "rgb", "rgb"));
  EXPECT_EQ(GraphicsInfo::Get().draws, 2);
  // The buffer grew from 1 to the 3 points added and did not shrink when one was removed.
  EXPECT_EQ(local.PositionBuffer().Count(), 3u);
  EXPECT_EQ(world.PositionBuffer().Count(), 8u);
  // Instances last for one frame, so without another Update the picture is black.
  Step();
  EXPECT_THAT(Colors({-3, 1}), ElementsAre("", ""));
}

TEST_F(CustomDrawingTest, DataTexturesHideAndTintCombinedCopies) {
  const auto combiner = SpawnYaml(R"(
MeshCombinerTest:
  material: Shaders/combined
  sourceMesh: {parts: [{plane: [0.8, 0.8]}]}
  Size: [3, 2]
  TextChangeIndex: [1, 0]
  TestCreatMeshInstances: true)")
                            ->Get<MeshCombinerTest>();
  Step();
  // The flags act as buttons that the next Step handles. The Step before this has to come first,
  // as it creates the instances to combine.
  combiner->ClickToCombinerMesh = combiner->CreateNewTex = combiner->ClickRemoveToTex = true;
  combiner->TestChangeColor = true;
  Step();
  EXPECT_THAT(Colors({0, 1, 2}), ElementsAre("rgb", "", "rgb"));
  combiner->ClickADDToTex = combiner->CreateNewColorTex = true;
  Step();
  EXPECT_THAT(Colors({1}), ElementsAre("r"));

  // A width of 0 is refused with an error, and the texture in use goes too, so the copy turns from
  // red back to white.
  combiner->ColorTexture().CreatNewTex("_ShowTex_Color", {0, 8}, combiner->material.get(), {});
  EXPECT_FALSE(combiner->ColorTexture().HasTexture());
  EXPECT_THAT(Colors({1}), ElementsAre("rgb"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PerGroup"), "纹理大小不对"));
}

TEST_F(CustomDrawingTest, EveryShaderCompilesAndABrokenOneIsLoggedOnce) {
  Resources::Provide("Broken.yaml", "vertex: nonsense");
  std::vector<std::string> files = Resources::List("Shaders");
  files.push_back("Broken.yaml");
  for (const std::string& file : files) {
    SpawnYaml(fmt::format("MeshFilter: {{material: {}, mesh: models/props/rock}}",
                          file.substr(0, file.rfind('.'))));
  }
  screen.Draw();
  // Drawing twice shows that the failure is remembered and not logged again in each frame.
  screen.Draw();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Broken")));
}

}  // namespace
}  // namespace millrace
