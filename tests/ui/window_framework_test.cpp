/*
 * Tests the window manager with two small windows that are built from templates written in the
 * tests, then the toast and two widgets. The windows record their hooks and messages in a string,
 * so the order of opening, listening and closing can be compared as one text. What is on the
 * screen is read from the active children of a canvas. Time passes only when a test steps or runs
 * frames, which lets it look into the middle of an animation.
 */
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "support/foundation_test.h"
#include "ui/effects/anim_text.h"
#include "ui/framework/ui_root_two_d.h"
#include "ui/toast/msg_tip_window.h"

namespace millrace {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes down its hooks, and the SaveGame messages that reach it.
template <class T>
class TracedWindow : public BaseWindowWrapper<T> {
 public:
  // Empties the trace as well, so a second call returns just what came after the first.
  std::string TakeTrace() { return std::exchange(trace_, {}); }

 private:
  void OnPreOpen() override { trace_ += "preOpen "; }
  void InitMsg() override {
    this->bindings.Message(SendType::SaveGame, this, &TracedWindow::OnMessage);
  }
  void OnOpen() override { trace_ += "open "; }
  void OnPreClose() override { trace_ += "preClose "; }
  void OnClose() override {
    trace_ += "close ";
    // The base class has work of its own to do on closing, so this call has to stay.
    BaseWindow::OnClose();
  }
  void OnMessage() { trace_ += "message "; }

  std::string trace_;
};

class FirstWindow : public TracedWindow<FirstWindow> {};
class SecondWindow : public TracedWindow<SecondWindow> {};
// Registration lets the template name the window as a component, as in the line "FirstWindow:".
const RegisterComponent<FirstWindow> kFirstWindow;
const RegisterComponent<SecondWindow> kSecondWindow;

class WindowTest : public FoundationTest {
 protected:
  template <class T>
  T& Author(const std::string& info) {
    const std::string name(TypeName<T>());
    // The template has to be provided before Instance is called: without one, Instance returns
    // null, and the line below would dereference it.
    Resources::Provide("ui/Win_" + name + ".yaml",
                       "RectTransform: {anchor: Fill}\n" + name + ":\nWindowInfo: {" + info + "}");
    return *T::Instance();
  }
  std::vector<std::string> Shown(WindowType type = WindowType::Normal) {
    std::vector<std::string> names;
    // The names come in the order of the children, which is how the tests see what lies under
    // what. A closed window stays a child and is merely inactive, so it is left out here.
    for (const Node* child : UIRootTwoD::Instance().CanvasOf(type).Children()) {
      if (child->ActiveSelf()) names.push_back(child->Name());
    }
    return names;
  }
  void Tap(Vec2 pixel) {
    // Press and release are both fed before a frame runs, and the steps after them give the
    // interface time to handle the tap.
    Input::Get().FeedPointer(pixel, true);
    Input::Get().FeedPointer(pixel, false);
    Step(3);
  }

  WindowMgr& windows = WindowMgr::Instance();
};

TEST_F(WindowTest, ListensOnlyBetweenTheStartsOfOpeningAndClosing) {
  auto& window = Author<FirstWindow>("openAnimType: Scale, closeAnimType: Position");
  EXPECT_THAT(Shown(), IsEmpty());
  windows.OpenWindow<FirstWindow>();
  // Opening an open window again does nothing: the trace shows a single preOpen.
  windows.OpenWindow<FirstWindow>();
  Send::SendMsg(SendType::SaveGame);
  RunFor(0.5f);
  EXPECT_THAT(windows.OpenList(), ElementsAre("FirstWindow"));

  window.CloseWindow();
  // Sent while the closing animation still runs. The window already counts as closed, though it is
  // still shown, and the trace must hold no second message.
  Send::SendMsg(SendType::SaveGame);
  EXPECT_FALSE(windows.IsOpen("FirstWindow"));
  EXPECT_THAT(Shown(), ElementsAre("Win_FirstWindow"));
  RunFor(0.5f);
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(window.TakeTrace(), "preOpen message open preClose close ");
}

TEST_F(WindowTest, ReopenedWhileItFadesOutItIsFullyOpen) {
  auto& window = Author<FirstWindow>("closeAnimType: ScaleAndAlpha, mask: true");
  windows.OpenWindow<FirstWindow>();
  window.CloseWindow();
  RunFor(0.1f);
  windows.OpenWindow<FirstWindow>();
  // Long enough for the abandoned fade to have ended, had it gone on. The trace has no "close",
  // because the first closing never finished.
  RunFor(1);
  EXPECT_EQ(window.TakeTrace(), "preOpen open preClose preOpen open ");
  EXPECT_EQ(window.GetNode().Get<CanvasGroup>()->alpha, 1);
  EXPECT_THAT(window.GetNode().LocalScale(), IsNear(kOne));
  EXPECT_THAT(Shown(), ElementsAre("Mask", "Win_FirstWindow"));
}

TEST_F(WindowTest, EachMaskLiesDirectlyUnderItsWindowAndIsReused) {
  Author<FirstWindow>("mask: true");
  Author<SecondWindow>("mask: true");
  for (int round = 0; round < 2; ++round) {
    // Opened in the opposite order to that of their creation, so the order on the canvas has to
    // come from the opening.
    windows.OpenWindow<SecondWindow>();
    windows.OpenWindow<FirstWindow>();
    EXPECT_THAT(Shown(), ElementsAre("Mask", "Win_SecondWindow", "Mask", "Win_FirstWindow"));
    // Windows whose template names no group are in group 0, so this closes both.
    windows.CloseGroupWindow(0);
    EXPECT_THAT(Shown(), IsEmpty());
  }
  // Two windows and two masks. If the second round had made new masks there would be six children.
  EXPECT_EQ(UIRootTwoD::Instance().CanvasOf(WindowType::Normal).ChildCount(), 4);
}

TEST_F(WindowTest, OpeningClosesItsGroupAndATapBesideItClosesIt) {
  Author<FirstWindow>("group: 3");
  Author<SecondWindow>("group: 3, windowType: Modal, closeOnEmpty: true");
  windows.OpenWindow<MsgTipWindow>();
  windows.OpenWindow<FirstWindow>();
  windows.OpenWindow<SecondWindow>();
  // FirstWindow had to go although SecondWindow lies on another canvas, since the group is what
  // counts. The toast is not in group 3 and stays, here and after the tap.
  EXPECT_THAT(windows.OpenList(), ElementsAre("MsgTipWindow", "SecondWindow"));
  EXPECT_THAT(Shown(WindowType::Modal), ElementsAre("Win_SecondWindow"));
  Step();
  Tap({10, 10});
  EXPECT_THAT(windows.OpenList(), ElementsAre("MsgTipWindow"));
}

TEST_F(WindowTest, AWindowWithoutATemplateIsLoggedAndSkipped) {
  EXPECT_EQ(windows.OpenWindow<FirstWindow>(), nullptr);
  EXPECT_THAT(TakeErrors(), Contains("无法获得窗口FirstWindow资源！"));
  // Closing a window that could not be made must log one error and go on.
  windows.CloseWindow<FirstWindow>();
  EXPECT_THAT(TakeErrors(), ElementsAre("open window fail window is null FirstWindow"));
  EXPECT_EQ(FirstWindow::Instance(), nullptr);
}

TEST_F(WindowTest, ASecondToastChangesTheTextButNotTheTime) {
  MsgTipWindow& toast = *MsgTipWindow::Instance();
  toast.ShowTip("Not much cash");
  RunFor(1);
  toast.ShowTip("Get {0} Cash!", {"5K"});
  EXPECT_EQ(toast.GetNode().Find<Text>("Root/imgBG/txtTitle")->GetText(), "Get 5K Cash!");
  // Now 1.9 seconds after the first tip, and 2.1 after the next wait. The toast lasts 2 seconds
  // from its first showing. Had the second tip started the time afresh, it would be open until 3.
  RunFor(0.9f);
  EXPECT_TRUE(toast.HasOpen());
  RunFor(0.2f);
  EXPECT_FALSE(toast.HasOpen());
}

TEST_F(WindowTest, ATapEndsAToastAndOneShownAgainWhileEndingGetsItsFullTime) {
  MsgTipWindow& toast = *MsgTipWindow::Instance();
  const auto showAndTap = [&] {
    toast.ShowTip("Level Max");
    Step();
    Tap(toast.GetNode().Find<RectTransform>("Root/btnClose")->ScreenRect().Center());
  };
  showAndTap();
  RunFor(0.6f);
  EXPECT_FALSE(toast.HasOpen());

  showAndTap();
  // The tap has already begun the ending when this closes the toast as well. Neither may shorten
  // or fade the showing that follows, which must be open and opaque after 1.4 seconds.
  toast.CloseWindow();
  toast.ShowTip("Level Max");
  RunFor(1.4f);
  EXPECT_TRUE(toast.HasOpen());
  EXPECT_EQ(toast.GetNode().Find<CanvasGroup>("Root/imgBG")->alpha, 1);
}

using WidgetTest = FoundationTest;

TEST_F(WidgetTest, AnimTextCountsOnlyThroughLargerChanges) {
  AnimText& label = *SpawnYaml("AnimText: {headStr: x}")->Get<AnimText>();
  label.SetTarget(100);
  // A step of 3 is shown at once. The step of 7 below is counted through: about half way it stands
  // near 103 + 3.5 = 106.5, which shows as 106.
  label.SetTarget(103);
  EXPECT_EQ(label.GetText(), "x103");
  label.SetTarget(110);
  RunFor(0.25f);
  EXPECT_EQ(label.GetText(), "x106");
  RunFor(0.3f);
  EXPECT_EQ(label.GetText(), "x110");
}

TEST_F(WidgetTest, AFadingImageSwingsThereAndBack) {
  const Image& image = *SpawnYaml("Image:\nUIImageColorFade:")->Get<Image>();
  // Two seconds lead to one end of the swing and two more back to the other. Alpha and green run
  // against each other: one is high while the other is low.
  RunFor(2);
  EXPECT_NEAR(image.color.a, 1, 0.02);
  EXPECT_NEAR(image.color.g, 0, 0.02);
  RunFor(2);
  EXPECT_NEAR(image.color.a, 0.2, 0.02);
  EXPECT_NEAR(image.color.g, 1, 0.02);
}

}  // namespace
}  // namespace millrace
