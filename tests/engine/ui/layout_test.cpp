/*
 * Checks where UI rectangles end up on screen, from anchors and clones through scaling, automatic
 * layouts and sprites to a sheet that keeps below another node. The fixture sets a screen of 750
 * by 1334 and spawns a canvas, and Spawn places YAML nodes under it. OnScreen turns a rectangle
 * into left, bottom, right and top, measured from the bottom left corner of the screen. Layouts
 * settle during a step, so changes are followed by Step before they are read.
 */
#include "engine/core/host.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/stay_below.h"
#include "engine/ui/ui_tweens.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

class LayoutTest : public EngineTest {
 protected:
  // Under a canvas whose units are pixels, so that screen rectangles can be read off.
  Handle<RectTransform> Spawn(const std::string& yaml) {
    return SpawnYaml(yaml, canvas)->Get<RectTransform>();
  }

  // The screen size has to be set before the canvas is spawned, and this initializer keeps the two
  // in that order.
  Handle<Node> canvas = [this] {
    Host::Get().screenSize = {750, 1334};
    return SpawnYaml("Canvas:");
  }();
};

Vec4 OnScreen(const RectTransform* rect) {
  return {rect->ScreenRect().min, rect->ScreenRect().max};
}
Vec4 OnScreen(const RectTransform* parent, const char* path) {
  return OnScreen(parent->GetNode().Require<RectTransform>(path));
}
auto Is(Vec4 corners) { return IsNear(corners, 0.05f); }

TEST_F(LayoutTest, AnchorsPlaceARectangleAndItsClone) {
  const struct {
    const char* yaml;
    Vec4 corners;
  } cases[] = {
      {"RectTransform: [200, 100]", {275, 617, 475, 717}},
      {"RectTransform: {size: 100, anchor: TopRight, at: [-10, -20]}", {640, 1214, 740, 1314}},
      {"RectTransform: {size: 100, anchor: BottomLeft, pivot: 0.5}", {-50, -50, 50, 50}},
      {"RectTransform: {anchor: Fill, inset: [1, 2, 3, 4]}", {1, 4, 747, 1332}},
      {"RectTransform: {anchor: FillTop, size: 90, at: [0, -5], inset: 20}", {20, 1239, 730, 1329}},
      {"{pos: [30, 0, 0], RectTransform: {size: 10, anchor: Left, at: [5, 0]}}",
       {35, 662, 45, 672}},
      {"Image:", {0, 0, 750, 1334}},
  };
  for (const auto& [yaml, corners] : cases) {
    const Handle<RectTransform> rect = Spawn(yaml);
    // A 200 by 100 box about the screen's centre (375, 667) spans 275 to 475 and 617 to 717. An
    // inset lists left, top, right and bottom: [1, 2, 3, 4] gives right = 750 - 3 and top = 1334 -
    // 2.
    EXPECT_THAT(OnScreen(rect), Is(corners)) << yaml;
    const Handle<Node> clone = Node::Instantiate(&rect->GetNode(), canvas);
    EXPECT_THAT(OnScreen(clone->Get<RectTransform>()), Is(corners)) << "clone of " << yaml;
  }
}

TEST_F(LayoutTest, AMovedNodeKeepsItsPlaceAtItsAnchorWhenTheScreenChanges) {
  const auto rect = SpawnYaml("children: {Box: {RectTransform: {size: 100, anchor: Top}}}", canvas)
                        ->Require<RectTransform>("Box");
  tween::LocalMove(&rect->GetNode(), Axis::Y, 600, 0.1f);
  tween::AnchoredMove(rect, Axis::X, 25, 0.1f);
  RunFor(0.2f);
  // The canvas's top edge lies 667 above its centre, so a local y of 600 is 600 - 667 = -67 from
  // the anchor.
  EXPECT_THAT(rect->AnchoredPosition(), IsNear(Vec2(25, -67)));

  Host::Get().screenSize = {375, 1000};
  Step();
  EXPECT_THAT(rect->AnchoredPosition(), IsNear(Vec2(25, -67)));
  // The screen is now half as wide, so a unit covers half a pixel. The top is 1000 - 67 / 2 =
  // 966.5 and the centre 187.5 + 25 / 2 = 200, with 25 pixels to either side.
  EXPECT_THAT(OnScreen(rect), Is({175, 916.5f, 225, 966.5f}));
  EXPECT_THAT(*rect->ScreenToLocal({225, 916.5f}), IsNear(Vec2(50, -100), 0.05f));
  EXPECT_THAT(canvas->Get<RectTransform>()->WorldCorners()[2], IsNear(Vec3(1.875f, 5, 100)));
}

TEST_F(LayoutTest, ANewParentKeepsEitherTheAnchoredOrTheWorldPlace) {
  const Handle<Node> small = &Spawn("RectTransform: 200")->GetNode();
  const char* yaml = "RectTransform: {size: 20, anchor: TopLeft, at: [5, 0]}";
  const Handle<RectTransform> follows = Spawn(yaml);
  const Handle<RectTransform> stays = Spawn(yaml);
  follows->GetNode().SetParent(small, Keep::LocalPose);
  stays->GetNode().SetParent(small, Keep::WorldPose);
  // The small box spans 275 to 475 across and reaches up to 767, so the same offset of 5 is now
  // counted from its corner.
  EXPECT_THAT(OnScreen(follows), Is({280, 747, 300, 767}));
  EXPECT_THAT(OnScreen(stays), Is({5, 1314, 25, 1334}));
}

TEST_F(LayoutTest, ScalerModes) {
  CanvasScaler scaler;
  scaler.referenceResolution = {100, 100};
  scaler.matchWidthOrHeight = 0.5f;
  scaler.scaleFactor = 3;
  for (const auto& [mode, factor] : {std::pair{ScaleMode::Expand, 1.f},
                                     {ScaleMode::Shrink, 4.f},
                                     {ScaleMode::MatchWidthOrHeight, 2.f},
                                     {ScaleMode::ConstantPixelSize, 3.f}}) {
    scaler.mode = mode;
    // Width asks for a factor of 1 and height for 4. Expand takes the smaller and Shrink the
    // larger; a match of 0.5 gives the geometric mean, 2, not the average of 2.5.
    EXPECT_FLOAT_EQ(scaler.FactorFor({100, 400}), factor) << EnumName(mode);
  }
}

TEST_F(LayoutTest, AColumnAndAGridCloseUpRoundHiddenChildren) {
  const std::string children =
      R"(children: {"c${i}": {repeat: {count: 4}, RectTransform: [50, 30]}}})";
  const std::string frame = "{RectTransform: {size: [120, 0], anchor: TopLeft}, ";
  const auto column =
      Spawn(frame + "VerticalLayout: {spacing: 10, padding: 5, fit: true}, " + children);
  const auto grid =
      Spawn(frame + "GridLayout: {cellSize: 40, spacing: 10, fit: true}, " + children);
  Step();
  column->GetNode().Find("c2")->SetActive(false);
  grid->GetNode().Find("c2")->SetActive(false);
  Step();

  // Three visible children of 30, two gaps of 10 and padding of 5 at both ends make 120.
  EXPECT_EQ(column->Size().y, 120);
  EXPECT_THAT(OnScreen(column, "c3"), Is({35, 1259, 85, 1289}));
  EXPECT_EQ(grid->Size().y, 90);
  // Two cells of 40 and a gap of 10 fill 90 of the 120, and the spare 30 is split evenly. With c2
  // hidden, c3 moves into the second cell, at 15 + 50 = 65.
  EXPECT_THAT(OnScreen(grid, "c3"), Is({65, 1294, 105, 1334}));
  EXPECT_THAT(OnScreen(grid, "c4"), Is({15, 1244, 55, 1284}));
}

TEST_F(LayoutTest, APriceStaysCentredAndInsideItsBox) {
  const auto price = Spawn("use: ui/Prefab/Price");
  const auto amount = price->GetNode().Require<Text>("txtCount");
  for (const char* text : {"5", "123456789012345.67K"}) {
    amount->SetText(text);
    Step();
    // The icon's left edge and the amount's right edge bound the whole price, which must stay
    // centred at 375 whatever the length of the text.
    const float left = OnScreen(price, "Image")[0];
    const float right = OnScreen(price, "txtCount")[2];
    EXPECT_NEAR((left + right) / 2, 375, 0.05f) << text;
    EXPECT_LE(right - left, 300.05f) << text;
    EXPECT_FALSE(amount->Overflows()) << text;
  }
}

TEST_F(LayoutTest, EverySpriteOfTheAtlasResolves) {
  for (const auto& [name, entry] : Resources::FindYaml("Atlas/UI")->Entries()) {
    EXPECT_NE(Sprite::Find(name), nullptr) << name;
  }
  EXPECT_EQ(Sprite::Find("rocket"), Sprite::Find("Atlas/UI/rocket"));
  EXPECT_NE(Sprite::Find("backhand-index-pointing-right-medium-light"), nullptr);
  EXPECT_EQ(Sprite::Find("Atlas/Other/rocket"), nullptr);

  EXPECT_FALSE(SpawnYaml("Image: no-such-icon"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(":1: there is no sprite")));
}

// A sheet on the bottom edge with a tab on its top edge, and a badge above it or lower. A mask
// hides what of the badge lies below 400, which then counts for nothing.
TEST_F(LayoutTest, ASheetLowersItsTopSoThatAllItShowsKeepsBelowAnotherNode) {
  const Handle<RectTransform> badge = Spawn(R"(
RectTransform: {anchor: Fill, inset: [0, 0, 0, 400]}
RectMask:
children:
  Badge: {RectTransform: {size: 100, anchor: Bottom}, Image: }
)")
                                          ->GetNode()
                                          .Require<RectTransform>("Badge");
  const Handle<RectTransform> sheet = Spawn(R"(
RectTransform: {size: [600, 600], anchor: Bottom}
StayBelow: {gap: 10}
children:
  Tab: {RectTransform: {size: [100, 50], anchor: TopLeft, pivot: 0}, Image: }
)");
  sheet->GetNode().Require<StayBelow>()->above = &badge->GetNode();
  const struct {
    float badgeAt;  // Its bottom edge, above the mask's.
    float height;
  } cases[] = {{800, 600}, {300, 600}, {200, 540}, {100, 440}, {-50, 340}, {-150, 600}, {200, 540}};
  // The badge's lowest visible edge is at 400 + badgeAt but not below 400; the tab takes 50 and
  // the gap 10. At 200 that gives 600 - 60 = 540, at -50 it gives 400 - 60 = 340, and at -150 the
  // badge is wholly hidden, so the sheet returns to its full 600. The repeated 200 shows that it
  // can shrink again afterwards.
  for (const auto& [badgeAt, height] : cases) {
    badge->SetAnchoredPosition({0, badgeAt});
    Step();
    EXPECT_NEAR(sheet->Size().y, height, 0.05f) << "below a badge at " << badgeAt;
    // The sheet gives way at its top; its bottom edge stays on the screen's edge.
    EXPECT_NEAR(sheet->ScreenRect().min.y, 0, 0.05f);
  }
  // An inactive badge no longer holds the sheet down.
  badge->GetNode().SetActive(false);
  Step();
  EXPECT_NEAR(sheet->Size().y, 600, 0.05f);
}

}  // namespace
}  // namespace millrace
