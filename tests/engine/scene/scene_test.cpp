/*
 * Checks the order of component hooks, the containment of exceptions, parenting and camera
 * projection. HookRecorder appends the hooks it receives to one global list, and TakeCalls empties
 * that list, so an expectation sees just the calls made since the last one. Hooks and destruction
 * take effect as the scene is stepped, which is why Step stands between the actions and the
 * checks.
 */
#include "engine/scene/scene.h"

#include "engine/resources/fields.h"
#include "engine/scene/camera.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Calls = std::vector<std::string>;

class HookRecorder : public Component {
 public:
  void Describe(Fields& field) override { field("throws", throws_); }

 private:
  // The node's tag goes in front with no separator, so the tag "hidden." gives "hidden.Awake" and
  // a node without a tag gives plain "Awake".
  void Record(const std::string& hook) { Global<Calls>().push_back(GetNode().Tag() + hook); }
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("Enable"); }
  void Start() override { Record("Start"); }
  void OnDisable() override { Record("Disable"); }
  void OnDestroy() override { Record("Destroy"); }
  void Update() override {
    // Throws before recording, so a broken Update leaves no entry in the list.
    if (throws_) throw std::runtime_error("broken");
    Record("Update");
  }

  bool throws_ = false;
};

const RegisterComponent<HookRecorder> kHookRecorder;

Calls TakeCalls() { return std::exchange(Global<Calls>(), {}); }

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksFollowTheLifeOfTheNode) {
  const Handle<Node> node = SpawnYaml(R"(
    HookRecorder:
    children:
      Hidden: {active: false, tag: hidden., HookRecorder: }
  )");
  // The child wakes before its parent. Being inactive, it gets Awake but not Enable, and later
  // Destroy without Disable.
  EXPECT_THAT(TakeCalls(), ElementsAre("hidden.Awake", "Awake", "Enable"));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("Start", "Update"));

  node->SetActive(false);
  Step();
  node->SetActive(true);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("Disable", "Enable", "Update"));

  node->Destroy();
  node->Destroy();
  // Destroy takes effect during the next step: until then the handle stays valid, and the node
  // still gets one more Update. The second call adds no second Destroy.
  EXPECT_TRUE(node);
  Step();
  EXPECT_FALSE(node);
  EXPECT_THAT(TakeCalls(), ElementsAre("Update", "Disable", "Destroy", "hidden.Destroy"));
}

TEST_F(SceneTest, AThrowEndsOnlyThatCallback) {
  SpawnYaml("HookRecorder: {throws: true}");
  SpawnYaml("HookRecorder:");
  Step();
  EXPECT_EQ(TakeCalls().back(), "Update");
  EXPECT_THAT(TakeErrors(), ElementsAre("HookRecorder: broken"));
}

TEST_F(SceneTest, ANewParentKeepsTheWorldOrTheLocalPose) {
  const Handle<Node> parent = SpawnYaml("{pos: [10, 0, 0], rot: [0, 90, 0], scale: 2}");
  const Handle<Node> child = SpawnYaml("pos: [0, 0, 1]");

  child->SetParent(parent, Keep::LocalPose);
  // The parent's turn of 90 degrees takes +z to +x and its scale doubles the offset, so x = 10 + 2
  // * 1 = 12.
  EXPECT_THAT(child->Position(), IsNear(Vec3(12, 0, 0)));

  child->SetParent(nullptr);
  parent->SetPosition(kUp);
  child->SetParent(parent);
  EXPECT_THAT(child->Position(), IsNear(Vec3(12, 0, 0)));
  EXPECT_THAT(child->Forward(), IsNear(kRight));
  EXPECT_THAT(child->WorldScale(), IsNear(Vec3(2)));

  parent->SetParent(child);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("descendant")));
}

TEST_F(SceneTest, CameraPointsGoToTheScreenAndBack) {
  for (const char* orthographic : {"true", "false"}) {
    const Handle<Camera> camera =
        SpawnYaml(std::string("{pos: [14, 25, 15], rot: [50, 225, 0], Camera: {orthographic: ") +
                  orthographic + "}}")
            ->Get<Camera>();
    const Vec3 point{0.5f, 0, -1};
    const Vec3 screen = camera->WorldToScreen(point);
    const Vec4 clip = camera->Projection() * camera->View() * Vec4(point, 1);

    EXPECT_THAT(camera->ScreenToWorld(screen), IsNear(point));
    // Dividing by w gives a range of -1 to 1; halving and adding 0.5 turns that into the
    // viewport's 0 to 1.
    EXPECT_THAT(Vec2(clip) / clip.w / 2.f + 0.5f, IsNear(Vec2(camera->WorldToViewport(point))));
    EXPECT_TRUE(camera->GetFrustum().Intersects({point, point}));
    EXPECT_FALSE(camera->GetFrustum().Intersects({Vec3(60, 0, -60), Vec3(61, 1, -59)}));
  }
}

}  // namespace
}  // namespace millrace
