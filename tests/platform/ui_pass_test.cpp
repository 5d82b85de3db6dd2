/*
 * Draws small canvases into an offscreen picture and probes its pixels for the colours they must
 * have. Show puts a black canvas behind the given children, steps one frame and draws; At and
 * Count then read the stored picture. A test that changes the scene later, or does without Show,
 * must store a new Draw before it probes. The atlas is also tested on its own.
 */
#include "engine/core/host.h"
#include "engine/render/graphics_info.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/overlay.h"
#include "platform/offscreen.h"
#include "platform/render/ui/atlas.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

// A screen of 200 x 200 whose pixels are canvas units. Positions are from its middle.
class UiPassTest : public EngineTest {
 protected:
  UiPassTest() { Host::Get().screenSize = {200, 200}; }

  // The text lands right after "children:", so it must open with a new line and an indent, or with
  // a space and a brace.
  Handle<Node> Show(const std::string& children) {
    const Handle<Node> canvas = SpawnYaml(
        "layer: UI\nCanvasScaler: 200\nCanvas:\nImage: {color: black}\nchildren:" + children);
    Step();
    picture = offscreen.Draw();
    return canvas;
  }
  // y points up, while picture rows go down. x from -100 to 99 and y from -99 to 100 stay inside
  // the picture.
  Vec3 At(int x, int y) const {
    const Color color = picture.At(100 + x, 100 - y);
    return {color.r, color.g, color.b};
  }
  int Count(Vec3 color) const {
    int count = 0;
    for (int y = -99; y < 100; ++y) {
      for (int x = -99; x < 100; ++x) count += Distance(At(x, y), color) < 0.05f;
    }
    return count;
  }

  static constexpr Vec3 kRed{1, 0, 0};
  static constexpr Vec3 kGreen{0, 1, 0};
  static constexpr Vec3 kBlue{0, 0, 1};
  Offscreen offscreen;
  Picture picture{{0, 0}};
};

auto Is(Vec3 color) { return IsNear(color, 0.05f); }

TEST_F(UiPassTest, PanelsAreRoundedFilledClippedAndFaded) {
  Show(R"(
  Panel:
    RectTransform: {size: 80, at: [-50, 50]}
    Image: {color: ff0000, radius: 20, border: 5, borderColor: 00ff00, lip: 10, lipColor: 0000ff}
  Bar: {RectTransform: {size: [80, 20], at: [50, 50]}, Image: {fill: 0.25}}
  Mask:
    RectTransform: {size: 40, at: [0, -50]}
    RectMask:
    CanvasGroup: 0.5
    children:
      Wide: {RectTransform: [200, 20], Image: }
)");
  const struct {
    int x, y;
    Vec3 color;
  } probes[] = {{-50, 50, kRed}, {-50, 88, kGreen}, {-50, 20, kBlue},      {-88, 88, kZero},
                {27, 50, kOne},  {33, 50, kZero},   {17, -50, Vec3(0.5f)}, {23, -50, kZero}};
  // The panel's corner arc is centred at (-70, 70): (-88, 88) lies 25.5 from there, beyond the
  // radius of 20, so the canvas shows. The bar starts at 10 and a quarter of its 80 ends at 30,
  // between 27 and 33. The mask ends at 20, between 17 and 23.
  for (const auto& [x, y, color] : probes) EXPECT_THAT(At(x, y), Is(color)) << x << ", " << y;
}

TEST_F(UiPassTest, ADimmerLeavesItsHoleAndAPreviewShowsItsModel) {
  Show(R"(
  Preview:
    RectTransform: {size: 60, at: [40, 40]}
    ModelPreview:
    children:
      Ball: {pos: [5, 0, 0], Model: {unlit: true, parts: [{sphere: 1, color: 00ff00}]}}
  Hole: {RectTransform: {size: 100, at: [40, 40]}, Dimmer: {color: ff0000, radius: 0, softness: 0}}
)");
  EXPECT_THAT(At(40, 40), Is(kGreen));
  // The hole runs from -10 to 90 and the preview only from 10 to 70, so the bare canvas shows
  // between their edges.
  EXPECT_THAT(At(-5, 40), Is(kZero));
  EXPECT_THAT(At(-15, 40), Is(kRed));
  EXPECT_THAT(At(-99, -99), Is(kRed));
}

TEST_F(UiPassTest, PanelsSpritesAndTextShareOneDraw) {
  const Handle<Node> canvas = Show(R"(
  Plus: {RectTransform: {size: 64, at: [-50, 0]}, Image: {sprite: plus, color: 0000ff}}
  Letter:
    RectTransform: {size: 100, at: [50, 0]}
    Text: {text: I, size: 80, color: ff0000, outline: 6, outlineColor: 00ff00}
)");
  EXPECT_THAT(At(-50, 20), Is(kBlue));
  // The upright arm of the plus reaches this height, but 20 to its right is the empty corner
  // between the arms.
  EXPECT_THAT(At(-30, 20), Is(kZero));
  EXPECT_THAT(At(50, 0), Is(kRed));
  EXPECT_THAT(At(59, 0), Is(kGreen));
  EXPECT_THAT(At(66, 0), Is(kZero));
  canvas->Get<Image>()->SetEnabled(false);  // A large plain area has a draw of its own.
  offscreen.Draw();
  EXPECT_EQ(GraphicsInfo::Get().draws, 1);
}

TEST_F(UiPassTest, ALargePanelIsDrawnInPiecesWithoutASeam) {
  Show(R"(
  Sheet:
    rot: [0, 0, 7]
    RectTransform: 170
    Image: {color: ff0000/0.5, radius: 30, border: 4, borderColor: 00ff00}
)");
  for (int y = -66; y <= 66; ++y) {
    // Half red over black is 0.5. Where two pieces overlapped it would be 0.75, and in a gap 0.
    // ASSERT stops at the first wrong pixel instead of reporting thousands.
    for (int x = -66; x <= 66; ++x) ASSERT_THAT(At(x, y), Is(kRed / 2.f)) << x << ", " << y;
  }
  EXPECT_THAT(At(83, 0), Is(kGreen / 2.f));
}

TEST_F(UiPassTest, PicturesOfManyHeightsFillTheAtlasWithoutOverlap) {
  Atlas atlas(1);
  const std::vector<std::uint8_t> pixels(700 * 700);
  std::vector<Rect> places;
  for (int side = 700; side > 0; side = side * 5 / 6) {
    const Rect place = atlas.Add(side, side, pixels.data());
    for (const Rect& other : places) {
      // Two places overlap only if they share a length on both axes, so the smaller one must be 0
      // or less; places that touch give 0.
      const Vec2 shared = glm::min(place.max, other.max) - glm::max(place.min, other.min);
      EXPECT_LE(std::min(shared.x, shared.y), 0) << side;
    }
    places.push_back(place);
  }
  EXPECT_FALSE(atlas.IsFull());
}

TEST_F(UiPassTest, TextStillShowsAfterMoreGlyphsThanTheAtlasHolds) {
  const auto label = Show(" {Label: {Text: {color: ff0000, size: 14}}}")->Require<Text>("Label");
  for (int page = 0; page < 7; ++page) {
    std::string han;
    for (int i = 0; i < 128; ++i) {
      // Builds UTF-8 characters that no other page has: the seven pages run from U+6000 to U+637F,
      // 896 glyphs in all.
      han +=
          {'\xE6', static_cast<char>(0x80 + page * 2 + i / 64), static_cast<char>(0x80 + i % 64)};
    }
    label->SetText(han);
    offscreen.Draw();
  }
  label->SetText("I");
  label->format.size = 80;
  picture = offscreen.Draw();
  EXPECT_THAT(At(0, 0), Is(kRed));
}

TEST_F(UiPassTest, AModelHidesOnlyAWorldCanvasThatAsksForIt) {
  SpawnYaml(R"(
children:
  Eye: {tag: MainCamera, pos: [0, 0, -200], Camera: 100}
  Wall: {Model: {unlit: true, parts: [{box: [200, 20, 1], color: 00ff00}]}}
  Hidden: {pos: [-50, 0, 9], Canvas: {mode: World, occluded: true}, RectTransform: 60, Image: }
  Near: {pos: [50, 0, 9], Canvas: World, RectTransform: 20, Image: {color: ff0000}}
  Far: {pos: [50, 0, 20], Canvas: World, RectTransform: 60, Image: {color: 0000ff}}
)");
  picture = offscreen.Draw();
  // The wall ends 10 above the middle, so it hides the canvas behind it here but no longer at 20.
  EXPECT_THAT(At(-50, 0), Is(kGreen));
  EXPECT_THAT(At(-50, 20), Is(kOne));
  // Near is behind the wall too, but does not ask to be hidden, so it is drawn over the wall.
  EXPECT_THAT(At(50, 0), Is(kRed));
  EXPECT_THAT(At(70, 0), Is(kBlue));
}

TEST_F(UiPassTest, AnOverlayLabelLastsOneFrame) {
  Overlay::Label({10, 10}, "FPS", {.size = 60, .color = {0, 1, 0}});
  picture = offscreen.Draw();
  EXPECT_GT(Count(kGreen), 500);
  Step();
  picture = offscreen.Draw();
  EXPECT_EQ(Count(kGreen), 0);
}

}  // namespace
}  // namespace millrace
