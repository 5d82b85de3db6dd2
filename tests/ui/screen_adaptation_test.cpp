/*
 * Changes the simulated device, its system name, screen size and safe area, and checks where the
 * adapters put rectangles and how they scale a canvas. Three of the tests attach an adapter to a
 * fresh rectangle on a canvas of its own and read the result, after a short wait where the adapter
 * needs a frame. The last one opens real windows and looks at everything in them that can be
 * tapped.
 */
#include "engine/core/host.h"
#include "play/driver/scene_path.h"
#include "support/game_test.h"
#include "ui/adapt/safe_adapt.h"
#include "ui/adapt/safe_area_adapter.h"
#include "ui/adapt/safe_area_margin.h"
#include "ui/adapt/ui_resolution_adapter.h"
#include "ui/adapt/universal_ui_adapter.h"
#include "ui/framework/base_window.h"
#include "ui/framework/window_mgr.h"

namespace millrace {
namespace {

using namespace SafeAreaPlugin;

class ScreenAdaptationTest : public GameTest {
 protected:
  ScreenAdaptationTest() { Play("include steps/past_tutorial.play\n start"); }

  // A rectangle that fills a canvas of its own.
  static RectTransform& NewRect() {
    // Fresh for each call, so an adapter from an earlier case cannot move the rectangle of the
    // next.
    const Handle<Node> canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    return RectTransform::Of(*Node::Create("Rect", canvas));
  }

  static void ExpectNear(Rect found, Rect expected) {
    EXPECT_LT(glm::distance(found.min, expected.min), 0.01f);
    EXPECT_LT(glm::distance(found.max, expected.max), 0.01f);
  }
};

// Two conditions must hold together: an Android older than 9 and a long screen, as 2340 / 1080 =
// 2.17 is and 1920 / 1080 = 1.78 is not. The names "Linux-" and "Linux" have no version to read
// and must simply leave the rectangle alone.
TEST_F(ScreenAdaptationTest, OnlyALongPhoneWithAnOldAndroidIsMovedDown) {
  struct Case {
    std::string system;
    Vec2 screen;
    float y;
  };
  const Case cases[] = {{"Android OS 8.1 / API-27 (O)", {1080, 2340}, -88},
                        {"Android OS 9 / API-28 (P)", {1080, 2340}, 0},
                        {"Android OS 8.1 / API-27 (O)", {1080, 1920}, 0},
                        {"Linux 6.1-generic", {1080, 2340}, 0},
                        {"Linux-", {1080, 2340}, 0},
                        {"Linux", {1080, 2340}, 0}};
  for (const Case& device : cases) {
    // System and screen have to be set before the component is added, since the position is
    // checked with no frame in between.
    Host::Get().operatingSystem = device.system;
    Host::Get().screenSize = device.screen;
    RectTransform& rect = NewRect();
    rect.GetNode().Add<SafeAdapt>();
    EXPECT_NEAR(rect.AnchoredPosition().y, device.y, 0.01f) << device.system;
  }
}

TEST_F(ScreenAdaptationTest, EachTypeKeepsItsOwnMarginsAndNoneGoesBelowItsMinimum) {
  // With margins of 10 left, 20 top, 30 right and 40 bottom on a 540x960 screen, FullScreen spans
  // x from 10 to 540 - 30 = 510 and y from 40 to 960 - 20 = 940. Turning the left side off counts
  // for Custom alone, and the minimum of 5 shows where the bottom margin is not applied.
  const std::pair<SafeAreaType, Rect> cases[] = {{SafeAreaType::FullScreen, {{10, 40}, {510, 940}}},
                                                 {SafeAreaType::TopOnly, {{0, 5}, {540, 940}}},
                                                 {SafeAreaType::BottomOnly, {{0, 40}, {540, 960}}},
                                                 {SafeAreaType::SidesOnly, {{10, 5}, {510, 960}}},
                                                 {SafeAreaType::Custom, {{0, 40}, {510, 940}}}};
  Play("safearea 10 20 30 40");
  for (const auto& [type, expected] : cases) {
    RectTransform& rect = NewRect();
    const Handle<SafeAreaAdapter> adapter = rect.GetNode().Add<SafeAreaAdapter>();
    adapter->safeAreaType = type;
    adapter->useLeft = false;
    adapter->minBottomMargin = 5;
    Play("wait 0.05");
    ExpectNear(rect.ScreenRect(), expected);
  }

  RectTransform& padded = NewRect();
  const Handle<SafeAreaMargin> margin = padded.GetNode().Add<SafeAreaMargin>();
  margin->useTopMargin = false;
  // In the order left, bottom, right, top. Added to the margins this gives 10 + 1 = 11, 40 + 2 =
  // 42 and 30 + 3 = 33, while the top keeps its bare 4 because its margin of 20 is off.
  margin->additionalOffset = {1, 2, 3, 4};
  Play("wait 0.05");
  ExpectNear({padded.OffsetMin(), padded.OffsetMax()}, {{11, 42}, {-33, -4}});
}

TEST_F(ScreenAdaptationTest, TheScaleIsHeldWithinItsLimitsAndAppliedAgainOnReturn) {
  Node& node = *NewRect().GetNode().Parent();
  const Handle<UIResolutionAdapter> adapter = node.Add<UIResolutionAdapter>();
  node.Add<UniversalUIAdapter>();
  Play("resize 480x800\n wait 0.05");
  const CanvasScaler& scaler = *node.Get<CanvasScaler>();
  // One unit is held at half a pixel here: 480 / 960 = 0.5. At the other end, 3840 / 1920 = 2.
  EXPECT_EQ(scaler.referenceResolution, Vec2(960, 1600));

  adapter->autoAdaptOnResolutionChange = false;
  Play("resize 3840x2160\n wait 0.05");
  EXPECT_EQ(scaler.referenceResolution, Vec2(960, 1600));
  // Coming back to the game adapts the canvas even though adapting on a resize is off.
  Play("away 1");
  EXPECT_EQ(scaler.referenceResolution, Vec2(1920, 1080));
}

TEST_F(ScreenAdaptationTest, TheButtonsOfTheRealWindowsKeepInsideTheSafeArea) {
  Play("include steps/open_house.play");
  for (const char* name : {"OfflineWindow", "TipGiftWindow", "LanguageWindow", "SettingWindow",
                           "SpinWindow", "MissionWindow"}) {
    WindowMgr::Instance().OpenWindow(name);
  }
  for (const char* screen :
       {"540x1260\n safearea 0 70 0 46", "768x1024\n safearea 0 24 0 20", "540x960"}) {
    Play(std::string("resize ") + screen + "\n wait 0.5");
    const Rect safe = Host::Get().safeArea;
    for (const std::string& name : WindowMgr::Instance().OpenList()) {
      play::ForEachActive(play::FindOne("Win_" + name + "/Root"), [&](Node& node) {
        // Pictures and texts may reach past the safe area. What can be tapped may not.
        if (!node.Get<PointerTarget>()) return;
        const Rect box = node.Get<RectTransform>()->ScreenRect();
        // The box is parallel to the axes, so two opposite corners inside mean that all of it is
        // inside.
        EXPECT_TRUE(safe.Contains(box.min) && safe.Contains(box.max)) << screen << node.Path();
      });
    }
  }
}

}  // namespace
}  // namespace millrace
