/*
 * Runs the developer scenes and checks what they leave behind: log files, overlay labels, lines
 * and enabled models. Each test picks its scene through the fixture and then drives the game with
 * script lines such as wait, tap and expect. Between scripts the tests read or change live nodes
 * directly, so the steps within a test depend on their order.
 */
#include <fstream>

#include "devtools/diagnostics/wayfind_visualizer.h"
#include "devtools/performance/quality_page.h"
#include "economy/factory/factory_mgr.h"
#include "engine/nav/nav_mesh.h"
#include "engine/particles/particle_system.h"
#include "engine/render/model.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/overlay.h"
#include "support/game_test.h"

namespace millrace {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class DevSceneTest : public GameTest {
 protected:
  // The name is set before the lines run, because they mostly contain the start already.
  void Begin(const std::string& scene, const std::string& lines) {
    options.devScene = scene;
    Play(lines);
  }
  static constexpr const char* kFactory = "include steps/three_floors.play\nstart\nwait 1\n";
};

int FirstFloorLevel() {
  return FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromLocalID(1)->Level();
}

TEST_F(DevSceneTest, BotPlaysANewSaveAndLogsEachLevel) {
  Begin("autoplay", "start\nwait 90");
  const std::filesystem::directory_iterator logs(options.saveDir / "Resources/Log/AutoUpgradeLog");
  EXPECT_THAT(logs->path().filename().string(), MatchesRegex("FloorLog_20330518_[0-9]{6}.csv"));
  std::ifstream file(logs->path());
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, "FloorID,Level,Time,Gold");
  int level = 0;
  while (std::getline(file, line)) {
    // Levels must follow each other without a gap, as ++level builds each pattern: the first row
    // needs 1,1 and then two numbers with two decimals, such as 1,1,12.50,300.00. The doubled
    // braces are fmt's escape and leave {2} for the regex.
    EXPECT_THAT(line, MatchesRegex(fmt::format("1,{}(,[0-9]+\\.[0-9][0-9]){{2}}", ++level)));
  }
  EXPECT_GT(level, 2);
  EXPECT_EQ(level, FirstFloorLevel());
}

TEST_F(DevSceneTest, BotReportsAnUnwritableFolderOnceAndPlaysOn) {
  Begin("autoplay", "");
  // A plain file stands where the Resources directory belongs, so the log folder below it cannot
  // be created. It has to be there before start, hence the empty script above.
  std::ofstream(options.saveDir / "Resources") << "a file in the folder's place";
  Play("start\nwait 90");
  // Exactly one error for the whole run, although the floor goes on past level 2.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
  EXPECT_GT(FirstFloorLevel(), 2);
}

TEST_F(DevSceneTest, FrameRateEndsAtItsMarginOnTheRight) {
  Begin("fps", "start\nwait 1");
  ASSERT_EQ(Overlay::Labels().size(), 1u);
  const Overlay::Entry& label = Overlay::Labels()[0];
  EXPECT_EQ(label.text, "FPS: 60.00 (16.67 ms)");
  // The right edge, left plus measured width, lies at 540 - 16 = 524 however wide the text is.
  EXPECT_FLOAT_EQ(label.position.x + Overlay::Measure(label.text, label.style).x, 540 - 16);
}

TEST_F(DevSceneTest, NavigationToolsReportTheFactory) {
  Begin("navigation", kFactory);
  SpawnYaml("{active: false, LocalAvoidance: {maxNeighbours: 7}}")->SetName("Sleeper");
  Play("wait 2\ntap Navigation/Audit\ntap Navigation/Edges");
  EXPECT_THAT(
      logLines,
      Contains(AllOf(HasSubstr("hasAgent=true, hasPathAgent=true"),
                     HasSubstr("neighbours=-1, maxNeighbours=7, layer=Default, path=Sleeper"))));

  const auto& points = Scene::Top().GetInChildren<WayfindVisualizer>()->LinePoints();
  const auto triangles = NavMesh::Triangles();
  ASSERT_FALSE(triangles.empty());
  // Three edges with two ends each make six points a triangle. Index 5 ends the third edge, back
  // at the first corner, and is lifted 0.05 above the mesh.
  ASSERT_EQ(points.size(), triangles.size() * 6);
  EXPECT_THAT(points[5], IsNear(triangles[0][0] + kUp * 0.05f));
}

TEST_F(DevSceneTest, PanelGroupsHiddenModelsAndARefreshShowsThemAgain) {
  Begin("performance", kFactory);
  for (const auto& root : Scene::Top().Children()) {
    // Other active models would add entries to the lists counted below, so only the camera and the
    // panel stay on.
    root->SetActive(root->Name() == "CameraRig" || root->Name() == "PerformanceTesting");
  }
  const auto models = SpawnYaml(R"(
children:
  rock (1): {Model: models/props/rock}
  Well: {Model: models/props/well}
  ro ck: {Model: models/props/crate}
  Afar: {pos: [900, 0, 0], Model: models/props/rock})")
                          ->GetAllInChildren<Model>();
  const auto shown = [&] {
    std::string flags;
    for (const auto& model : models) flags += model->Enabled() ? '1' : '0';
    return flags;
  };

  Play(R"(wait 0.1
          tap Shader/Togger
          tap Shader/RefreshShader
          expect count:Shader/Viewport/Content/Instance == 1
          expect text:Shader/Viewport/Content/Instance == World/Lit
          tap Shader/Viewport/Content/Instance
          expect count:SeeGameobject/*/*/Instance == 2
          expect text:SeeGameobject/*/*/Instance == rock)");
  EXPECT_EQ(shown(), "0000");
  Play("tap SeeGameobject/*/*/Instance");
  // The entry "rock" stands for both "rock (1)" and "ro ck", as the bracketed number and the blank
  // do not count. One tap therefore shows the first and third models.
  EXPECT_EQ(shown(), "1010");
  Play("tap SeeGameobject/*/*/Instance\ntap Mat/*/*/Instance");
  // The second tap on the entry hides its models again; the material then shows the first and
  // fourth, which use the same rock model.
  EXPECT_EQ(shown(), "1001");
  Play("tap Shader/RefreshShader\nexpect count:Root/Mat == 0");
  EXPECT_EQ(shown(), "1111");
  EXPECT_EQ(PerformanceTesting_Quility::TextureLimitName(3), "So Low");
}

TEST_F(DevSceneTest, CheatsSwitchEffectsOffAndBackOn) {
  Begin("performance", kFactory);
  const auto label =
      SpawnYaml("Text: {outline: 3, shadow: 2}", Scene::Top().Find("UIRoot/TipsPanel"))
          ->Get<Text>();
  const auto smoke = SpawnYaml("ParticleSystem: {loop: true, rate: 5}")->Get<ParticleSystem>();
  smoke->Play();

  Play("tap Right/btnOpen\ntap btnCheating4\ntap btnCheating5");
  // Both buttons together switch off the shadow and the particles, while the outline keeps its 3.
  // Tapped again, they must restore the shadow's own value of 2.
  EXPECT_EQ(Vec2(label->outline, label->shadow), Vec2(3, 0));
  EXPECT_FALSE(smoke->GetNode().ActiveSelf());
  Play("tap btnCheating4\ntap btnCheating5\ntap btnCheating6");
  EXPECT_EQ(Vec2(label->outline, label->shadow), Vec2(0, 2));
  EXPECT_TRUE(smoke->IsPlaying());
}

TEST_F(DevSceneTest, EngineSceneMovesByItself) {
  Begin("engine", "start\nwait 0.5");
  const Handle<Node> set = Scene::Top().Require("Engine/Set");
  const auto place = [&](const char* name) { return set->Require(name)->Position(); };
  EXPECT_GT(place("Crate").y, 0.2f);

  // Keeps the smallest distance from the origin over the whole walk, starting from a value that
  // any real one undercuts. Reaching the goal is not enough: the way there has to stay more than
  // 1.9 clear.
  float nearestToPond = 100;
  EXPECT_TRUE(RunUntil([&] {
    nearestToPond = std::min(nearestToPond, Length(place("Walker")));
    return Distance(place("Walker"), place("Goal")) < 0.5f;
  }));
  EXPECT_GT(nearestToPond, 1.9f);
  EXPECT_NEAR(place("Log").y, place("Pond/Water").y, 0.2f);

  Play("expect text:Chopper/Count >= 3\nexpect count:Canvas/Buttons/* == 15\ntap Buttons/th");
  EXPECT_GT(place("Log").y, 2.5f);
}

}  // namespace
}  // namespace millrace
