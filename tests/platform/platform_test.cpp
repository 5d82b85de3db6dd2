/*
 * Checks the renderer, the input feed and the audio output by their results: pixel colours, draw
 * counts, touches and playing channels. The renderer tests spawn a scene from YAML, draw it
 * offscreen and look up the pixel where a world point lands, through the camera that the fixture
 * sets up. GraphicsInfo holds the counts of the last Draw, so they must be read before the next
 * one.
 */
#include "engine/core/host.h"
#include "engine/input/input.h"
#include "engine/render/graphics_info.h"
#include "engine/resources/palette.h"
#include "engine/scene/camera.h"
#include "platform/input_feed.h"
#include "platform/offscreen.h"
#include "platform/sdl_audio.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

class RendererTest : public EngineTest {
 protected:
  // The camera looks at the origin: 25.8 / sin 50 is about 33.7 units along its view, which also
  // takes 15.3 off x and z. With a half height of 6, one unit is about 16.7 pixels.
  RendererTest() {
    Host::Get().screenSize = {200, 200};
    camera = SpawnYaml(R"(
tag: MainCamera
pos: [15.3, 25.8, 15.3]
rot: [50, 225, 0]
Camera: {orthographicSize: 6, farClip: 100})");
  }

  // Screen points count y from the bottom and picture rows from the top, so y 0 is row 199 of 200.
  Vec3 Seen(const Picture& picture, Vec3 world) const {
    const Vec3 pixel = Camera::Main()->WorldToScreen(world);
    return Rgb(picture.At(FloorToInt(pixel.x), picture.Size().y - 1 - FloorToInt(pixel.y)));
  }

  Handle<Node> camera;
  Offscreen offscreen;
};

TEST_F(RendererTest, DrawsLightShadowAndTransparency) {
  SpawnYaml(R"(
Model: {parts: [{plane: 40, color: yard}]}
children:
  Tower: {Model: {parts: [{box: [2, 3, 2], base: true, color: blue}]}}
  Mirrored: {pos: [0, 0, 4], scale: [-1, 1, 1], Model: {parts: [{box: 1, color: red}]}}
  Veil: {pos: [4, 0.1, 2], Model: {parts: [{plane: 1}], tint: black/0.5}}
  Interface: {pos: [4, 0, 0], layer: UI, Model: {parts: [{box: 1}]}}
  Spark:
    pos: [-4, 1, 2]
    ParticleSystem: {use: models/fx/disc, billboard: true, playOnEnable: true, burst: 1, size: 1, colors: [teal]})");
  Step();
  const Picture picture = offscreen.Draw();
  const Vec3 yard = Rgb(PaletteColor("yard"));
  const auto shows = [](Vec3 color) { return IsNear(color, 0.015f); };

  // The box of Interface stands at this very point, so seeing the yard shows that the UI layer
  // stays out of the world's picture.
  EXPECT_THAT(Seen(picture, {4, 0, 0}), shows(yard));
  EXPECT_THAT(Seen(picture, {0, 3, 0}), shows(Rgb(PaletteColor("blue"))));
  EXPECT_THAT(Seen(picture, {0, 0.5f, 4}), shows(Rgb(PaletteColor("red"))));
  EXPECT_THAT(Seen(picture, {4, 0.1f, 2}), shows(yard / 2.f));
  EXPECT_THAT(Seen(picture, {-4, 1, 2}), shows(Rgb(PaletteColor("teal"))));
  EXPECT_LT(Seen(picture, {1.2f, 0, -2.2f}).r, yard.r * 0.85f) << "the tower's shadow";
  // Both points are at half the tower's height, on the two faces turned to the camera; the one at
  // +x must be the darker.
  EXPECT_LT(Seen(picture, {1, 1.5f, 0}).b, Seen(picture, {0, 1.5f, 1}).b) << "its sunny side";
}

TEST_F(RendererTest, ModelInAWindowLiesOverTheWorldAndInsideItsRectangle) {
  SpawnYaml("Model: {parts: [{plane: 40, color: yard}]}");
  SpawnYaml(R"(
layer: UI
Canvas: Screen
children:
  Preview:
    RectTransform: [400, 400]
    ModelPreview: {view: [50, 225, 0], halfHeight: 1}
    children:
      Slab: {Model: {parts: [{box: [20, 0.1, 20], color: red}]}})");
  Step();
  const Picture picture = offscreen.Draw();
  EXPECT_THAT(Rgb(picture.At(100, 100)), IsNear(Rgb(PaletteColor("red")), 0.015f));
  // The slab is 20 wide in a window that shows a height of 2, so only the window's rectangle keeps
  // it from this pixel.
  EXPECT_THAT(Rgb(picture.At(20, 100)), IsNear(Rgb(PaletteColor("yard")), 0.015f));
}

TEST_F(RendererTest, CostFollowsWhatIsInView) {
  SpawnYaml(R"(
children:
  Forest: {Model: {parts: [{box: 1, pos: [-60, 0, -60], color: leaf, repeat: {grid: [60, 1, 60], step: 2}}]}}
  Log_${i}:
    Model: {parts: [{box: 0.2}]}
    pos: [0, 3, 0]
    repeat: {count: 500, step: [0.3, 0, 0]})");
  offscreen.Draw();
  // Two kinds of model in two passes make four draws, however many copies there are. The 60 * 60 +
  // 500 = 4100 boxes have 12 triangles each, which is 49200 for one pass.
  EXPECT_EQ(GraphicsInfo::Get().draws, 4);
  EXPECT_LT(GraphicsInfo::Get().triangles, 4000) << "of 49200, drawn twice";

  const Vec3 far{-40, 0.5f, 30};
  camera->SetPosition(camera->Position() + far);
  EXPECT_THAT(Seen(offscreen.Draw(), far), IsNear(Rgb(PaletteColor("leaf")), 0.015f));
  // The logs run from x 0 to 149.7 and are now out of view, which leaves the forest's draw in each
  // pass.
  EXPECT_EQ(GraphicsInfo::Get().draws, 2);
}

TEST_F(RendererTest, ManyDifferentSmallMeshesShareADrawAndLookTheSame) {
  const auto drawWith = [&](const std::string& seed) {
    const auto node = SpawnYaml(R"(
children:
  Part_${i}:
    repeat: {grid: [12, 1, 10], step: 0.7, turn: [7, 11, 0]}
    pos: [-4, 0, -4]
    scale: [1, 2, 1]
    Model: {tint: orange, parts: [{cone: [0.3, 0.3], seed: )" +
                                seed + "}]}");
    const Picture picture = offscreen.Draw();
    node->SetActive(false);
    return picture;
  };
  const Picture instanced = drawWith("1");
  // Each part now has its own index as the seed, so the parts no longer repeat one mesh.
  const Picture merged = drawWith("$i");
  EXPECT_LT(GraphicsInfo::Get().draws, 100) << "for 120 meshes in two passes";
  int different = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      different += Distance(Rgb(instanced.At(x, y)), Rgb(merged.At(x, y))) > 0.02f;
    }
  }
  EXPECT_LT(different, 20);
}

using InputFeedTest = EngineTest;

TEST_F(InputFeedTest, GivesPixelsFromTheBottomAndLetsGoOnRequest) {
  Host::Get().screenSize = {400, 800};
  const Vec2 window{200, 400};
  InputFeed feed;
  feed.Take({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 50}},
            window);
  Step();
  EXPECT_TRUE(Input::PointerPressed());
  // The window is half as large as the screen, and the middle of the clicked pixel counts: (10 +
  // 0.5) * 2 = 21 and 800 - (50 + 0.5) * 2 = 699.
  EXPECT_THAT(Input::PointerPosition(), IsNear(Vec2(21, 699)));
  feed.ReleaseAll();
  Step();
  EXPECT_TRUE(Input::PointerReleased());

  // The two ids are equal in their lower half.
  for (const SDL_FingerID id : {SDL_FingerID{1}, SDL_FingerID{1} << 32 | 1}) {
    feed.Take({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = id, .x = 0.5f, .y = 0.25f}}, window);
  }
  Step();
  ASSERT_EQ(Input::Touches().size(), 2u);
  // Fingers come as fractions of the window from its top: 0.5 * 400 = 200 and (1 - 0.25) * 800 =
  // 600.
  EXPECT_THAT(Input::Touches()[1].position, IsNear(Vec2(200, 600)));
  feed.ReleaseAll();
  Step(2);
  EXPECT_TRUE(Input::Touches().empty());
}

using SdlAudioTest = EngineTest;

TEST_F(SdlAudioTest, StopsOneSourceAndIsSilentWithoutADevice) {
  const auto clip = std::make_shared<const AudioClip>(22050, 1, std::vector<std::int16_t>(22050));
  for (const auto& [driver, left] : {std::pair("dummy", 1), std::pair("missing", 0)}) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    SdlAudio audio;
    for (const AudioOutput::SourceId source : {1, 2, 1}) audio.Play(source, clip, 1, true);
    audio.Stop(1);
    // One Stop must end both plays of source 1, which leaves source 2. With a driver that does not
    // exist SDL's audio does not start, and the calls above must pass without effect.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) ? Mix_Playing(-1) : 0, left) << driver;
  }
}

}  // namespace
}  // namespace millrace
