/*
 * Feeds pointer and wheel input frame by frame and checks what buttons, scroll areas and a
 * recycling list make of it. PointerTest spawns a tree from YAML, hooks its buttons so that a
 * click adds a name to the shared `clicks`, and moves the pointer through Point, on which Tap and
 * Drag are built. ListTest adds a list of numbered rows whose bind callback hooks the clicks
 * instead. Tap empties `clicks` when it returns; after a Drag the test must release the pointer
 * itself and look at `clicks` directly.
 */
#include "engine/core/host.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/controls/ui_pointer.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Positions are from the middle of a screen whose pixels are canvas units.
class PointerTest : public EngineTest {
 protected:
  // Half of a 750 by 1334 screen. Point adds it to turn a position from the middle into the screen
  // pixels that FeedPointer is given.
  static constexpr Vec2 kMiddle{375, 667};

  PointerTest() { Host::Get().screenSize = kMiddle * 2.f; }

  // Each button notes its name when it is clicked.
  Handle<Node> Spawn(const std::string& yaml) {
    const Handle<Node> root = SpawnYaml(yaml);
    for (const Handle<Button>& button : root->GetAllInChildren<Button>()) {
      // The name is read at the click, not here, so renaming a node later changes what is noted.
      button->onClick.Add(button, [this, button] { clicks.push_back(button->GetNode().Name()); });
    }
    return root;
  }
  // One sample is one frame: the Step makes the controls see this state before the next sample
  // replaces it.
  void Point(Vec2 position, bool held) {
    Input::Get().FeedPointer(kMiddle + position, held);
    Step();
  }
  // Press and release fall in two successive frames. The exchange hands over the clicks and leaves
  // the list empty, so one tap's result can't leak into the next expectation.
  std::vector<std::string> Tap(Vec2 position) {
    Point(position, true);
    Point(position, false);
    return std::exchange(clicks, {});
  }
  // Sends frames + 1 samples, both ends included, and leaves the pointer held. `frames` must be
  // above 0, since 0 / 0 would give no valid position.
  void Drag(Vec2 from, Vec2 to, int frames) {
    for (int i = 0; i <= frames; ++i) Point(Lerp(from, to, static_cast<float>(i) / frames), true);
  }

  std::vector<std::string> clicks;
};

TEST_F(PointerTest, TheTopMostHitGetsTheTap) {
  const Handle<Node> root = Spawn(R"(
Canvas:
children:
  Under: {RectTransform: 400, Button: }
  Over:
    RectTransform: 100
    Button: {reach: 10}
    children:
      Icon: {RectTransform: {size: 20, at: [90, 0]}, Image: }
  Label: {Text: Covers all and takes nothing}
  Blocker: {RectTransform: {size: 50, at: [-150, 0]}, Image: }
  Ghost: {CanvasGroup: {blocksRaycasts: false}, Image: }
  Clip:
    RectTransform: {size: 40, at: [0, 150]}
    RectMask:
    children:
      Clipped: {RectTransform: [300, 40], Button: }
)");
  // Over reaches 50 from the middle and its `reach` adds 10, so 58 hits it and 70 falls through to
  // Under, which extends to 200. The Icon at 80 to 100 has no button of its own, so its tap goes
  // up to its parent Over.
  EXPECT_THAT(Tap({58, 0}), ElementsAre("Over"));
  EXPECT_THAT(Tap({70, 0}), ElementsAre("Under"));
  EXPECT_THAT(Tap({90, 0}), ElementsAre("Over"));
  // The Blocker has no button on it or above it, yet its Image still keeps the tap from Under.
  EXPECT_THAT(Tap({-150, 0}), IsEmpty());
  EXPECT_THAT(Tap({0, 150}), ElementsAre("Clipped"));
  // Clipped is 300 wide, but the mask shows only 20 to either side of the middle; beyond that the
  // tap goes to Under.
  EXPECT_THAT(Tap({100, 150}), ElementsAre("Under"));
  EXPECT_FALSE(UiPointer::IsOverUi(kMiddle + Vec2(300, 0)));

  // A button that is not interactable still covers what lies below it. Scaled to zero it has no
  // area left, and Under gets the tap.
  root->Require<Button>("Over")->interactable = false;
  EXPECT_THAT(Tap({0, 0}), IsEmpty());
  root->Find("Over")->SetLocalScale(kZero);
  EXPECT_THAT(Tap({0, 0}), ElementsAre("Under"));
}

TEST_F(PointerTest, ADimmerOnAHigherCanvasPassesTapsOnlyInItsHole) {
  Spawn("{Canvas: {sortOrder: 1}, children: {Hole: {RectTransform: 100, Dimmer: }}}");
  Spawn("{Canvas: , children: {Target: {Button: }}}");
  // The hole reaches 50 from the middle, so its corner at 45 passes the tap and 55 is already
  // dimmed.
  EXPECT_THAT(Tap({45, -45}), ElementsAre("Target"));
  EXPECT_THAT(Tap({55, 0}), IsEmpty());
}

TEST_F(PointerTest, AButtonShrinksWhileHeldAndClicksOnlyWhenReleasedOnIt) {
  const auto button =
      Spawn("{Canvas: , children: {B: {RectTransform: 100, Button: }}}")->Require<Button>("B");
  int releases = 0;
  button->onRelease.Add(button, [&] { ++releases; });
  // The button ends at 50, so most of the drag is outside it. It stays pressed all the same, and
  // the release at 200 gives onRelease but no click.
  Drag({0, 0}, {200, 0}, 10);
  EXPECT_FLOAT_EQ(button->DrawnScale(), button->pressedScale);
  Point({200, 0}, false);
  RunFor(0.5f);
  EXPECT_EQ(button->DrawnScale(), 1);
  EXPECT_EQ(releases, 1);
  EXPECT_THAT(clicks, IsEmpty());

  // The button is destroyed in the middle of its own press, so the release in the next frame has
  // to cope with a target that is gone.
  button->onPress.Add(button, [button] { button->GetNode().Destroy(); });
  EXPECT_THAT(Tap({0, 0}), IsEmpty());
}

TEST_F(PointerTest, OnAWorldCanvasOnlyTargetsAreHit) {
  SpawnYaml("{tag: MainCamera, pos: [10, 14.142, 10], rot: [45, 225, 0], Camera: 6.67}");
  Spawn(R"(
scale: 0.02
Canvas: World
Billboard:
children:
  Sign: {RectTransform: 300, Image: }
  Buy: {RectTransform: {size: 50, at: [100, 0]}, Button: }
)");
  // 667 pixels show 6.67 world units, so a canvas unit of 0.02 is 2 pixels. Buy spans 75 to 125
  // units, which is 150 to 250 pixels: 245 hits and 255 misses, although the Sign is there.
  EXPECT_THAT(Tap({245, 45}), ElementsAre("Buy"));
  EXPECT_THAT(Tap({255, 45}), IsEmpty());
  EXPECT_FALSE(UiPointer::IsOverUi(kMiddle));
}

TEST_F(PointerTest, APartOfAWindowBehindTheWorldKeepsItsPlaceAndLetsTheWorldsCardsCoverIt) {
  SpawnYaml("{tag: MainCamera, pos: [10, 14.142, 10], rot: [45, 225, 0], Camera: 6.67}");
  Spawn(R"(
scale: 0.02
Canvas: World
Billboard:
children:
  Buy: {RectTransform: {size: 50, at: [100, 0]}, Button: }
)");
  Spawn(R"(
Canvas:
children:
  Balloon:
    RectTransform: {size: 100, at: [260, 45]}
    Canvas: {behindWorld: true}
    Button:
  Hud: {RectTransform: {size: 40, at: [0, -300]}, Button: }
)");
  // Balloon covers 210 to 310 and Buy 150 to 250. At 245 they overlap and the world's card wins;
  // at 290 Balloon is alone.
  EXPECT_THAT(Tap({245, 45}), ElementsAre("Buy"));
  EXPECT_THAT(Tap({290, 45}), ElementsAre("Balloon"));
  EXPECT_THAT(Tap({0, 0}), IsEmpty());
  EXPECT_THAT(Tap({0, -300}), ElementsAre("Hud"));
}

// Three rows of 200 in a view of 500 that moves them all; once they fit, a drag is no scroll.
TEST_F(PointerTest, AnAreaOfEveryChildScrollsThemTogetherWhileTheyDoNotFit) {
  const Handle<Node> area = Spawn(R"(
Canvas:
children:
  Area:
    RectTransform: [300, 500]
    ScrollArea: {content: "*", bounce: false}
    children:
      A: {RectTransform: {anchor: FillTop, size: 200}, Button: }
      B: {RectTransform: {anchor: FillTop, size: 200, at: [0, -200]}, Button: }
      C: {RectTransform: {anchor: FillTop, size: 200, at: [0, -400]}, Button: }
)")
                                ->Require("Area");
  const Handle<ScrollArea> scroll = area->Require<ScrollArea>();
  const auto top = [&](const char* row) {
    return RectTransform::Of(*area->Find(row)).PlacedRect().max.y;
  };
  // Three rows make 600 in a view of 500, which leaves 100 to scroll. C lies from -150 to -350 but
  // the view ends at -250, so the tap at -260 finds nothing.
  EXPECT_EQ(scroll->Range(), 100);
  EXPECT_THAT(Tap({0, -240}), ElementsAre("C"));
  EXPECT_THAT(Tap({0, -260}), IsEmpty());

  // The finger travels 200, but without bounce the offset stops at the range of 100. A's top goes
  // from 250 to 350 and C's from -150 to -50.
  Drag({0, -200}, {0, 0}, 10);
  Point({0, 0}, false);
  RunFor(1);
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_NEAR(scroll->Offset(), 100, 0.1f);
  EXPECT_NEAR(top("A"), 350, 0.1f);
  EXPECT_NEAR(top("C"), -50, 0.1f);
  EXPECT_THAT(Tap({0, -240}), ElementsAre("C"));

  // Two rows of 200 fit, so the offset falls back to 0 and B lies from 50 to -150. The next drag
  // starts and ends inside B and therefore counts as a click.
  area->Find("C")->SetActive(false);
  RunFor(1);
  EXPECT_EQ(scroll->Offset(), 0);
  EXPECT_NEAR(top("B"), 50, 0.01f);
  Drag({0, -120}, {0, 30}, 10);
  Point({0, 30}, false);
  EXPECT_NEAR(top("B"), 50, 0.01f);
  EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("B"));
}

// Rows of 90 at a pitch of 100, in a view that is 400 high.
class ListTest : public PointerTest {
 protected:
  ListTest() {
    list->Init([this](Node& cell, int index) {
      ++binds;
      cell.SetName(std::to_string(index));
      const Handle<Button> button = cell.Get<Button>();
      // Cells are bound again for other items. Without the Clear, a cell that went from 1 to 5
      // would note both on one click.
      button->onClick.Clear();
      button->onClick.Add(button, [this, index] { clicks.push_back(std::to_string(index)); });
    });
    list->ShowList(1000);
  }

  // Lists the active cells in child order with a space after each name, so an inactive cell is
  // left out.
  std::string Shown() const {
    std::string names;
    for (const Handle<Node>& cell : area->Content()->GetNode().Children()) {
      if (cell->ActiveSelf()) names += cell->Name() + " ";
    }
    return names;
  }

  Handle<RecyclingList> list = SpawnYaml(R"(
Canvas:
children:
  List:
    RectTransform: 400
    ScrollArea:
    RecyclingList: {spacing: 10}
    children:
      Content:
        RectTransform: {anchor: FillTop}
        children:
          Cell: {RectTransform: {anchor: FillX, size: 90}, Button: }
)")
                                   ->Require<RecyclingList>("List");
  // Initialised from `list`, so it has to be declared after it.
  Handle<ScrollArea> area = list->GetNode().Get<ScrollArea>();
  int binds = 0;
};

TEST_F(ListTest, OnlyVisibleItemsHaveCellsAndOnlyNewOnesAreBound) {
  EXPECT_EQ(Shown(), "1 2 3 4 ");
  // The pointer is put over the list first, so that the wheel has something to scroll.
  Point({0, 0}, false);
  Input::Get().FeedWheel(-1);
  Step(5);
  EXPECT_EQ(Shown(), "2 3 4 5 6 ");
  // Four binds at the start and two for items 5 and 6; cells 2 to 4 stay as they were.
  EXPECT_EQ(binds, 6);

  area->SetVerticalNormalizedPosition(0);
  Step();
  // The content is 1000 * 90 + 999 * 10 = 99990 high, so the view begins at 99590. Item 996 ends
  // exactly there and gets no cell.
  EXPECT_EQ(Shown(), "997 998 999 1000 ");
  EXPECT_THAT(Tap({0, -190}), ElementsAre("1000"));
  EXPECT_LE(area->Content()->GetNode().ChildCount(), 6);

  list->ShowList(2);
  EXPECT_EQ(Shown(), "1 2 ");
  EXPECT_EQ(area->VerticalNormalizedPosition(), 1);
  list->ShowList(0);
  EXPECT_EQ(Shown(), "");
}

TEST_F(ListTest, ADragScrollsAndIsNoClickButAShakyTapIs) {
  Drag({0, -150}, {0, 100}, 10);
  // Holding still for 30 frames takes the speed out of the drag, so the release leaves the offset
  // at 250 instead of starting a glide.
  Step(30);
  Point({0, 100}, false);
  RunFor(1);
  EXPECT_NEAR(area->Offset(), 250, 0.1f);
  EXPECT_THAT(clicks, IsEmpty());

  Drag({0, 0}, {0, 8}, 2);
  Point({0, 8}, false);
  // At offset 250 the middle of the view is 450 down the content, inside item 5 (400 to 490).
  // Eight units of travel are too few to make a scroll of it.
  EXPECT_THAT(clicks, ElementsAre("5"));
}

TEST_F(ListTest, AFlickGlidesUntilAFingerCatchesIt) {
  Drag({0, -150}, {0, 150}, 10);
  Point({0, 150}, false);
  RunFor(0.2f);
  const float caughtAt = area->Offset();
  EXPECT_GT(caughtAt, 400);
  // The touch that stops a gliding list is spent on stopping it and clicks no row.
  EXPECT_THAT(Tap({0, 0}), IsEmpty());
  RunFor(1);
  EXPECT_NEAR(area->Offset(), caughtAt, 0.1f);
}

TEST_F(ListTest, SpringsBackFromBeyondTheEnd) {
  Drag({0, 150}, {0, -150}, 10);
  // The finger pulls 300 past the top, but the list follows by less than half of that.
  EXPECT_THAT(area->Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  Point({0, -150}, false);
  RunFor(1);
  EXPECT_EQ(area->Offset(), 0);
}

}  // namespace
}  // namespace millrace
