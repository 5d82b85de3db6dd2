/*
 * Feeds pointer, wheel and touch input to a camera controller and checks where the camera ends up
 * and how far it is zoomed. The rig holds the camera and two areas that bound its position, one
 * for the closest zoom and one for the widest. Input is fed first and then frames are run, with
 * the controller updated by hand after each step. Expected positions follow from the corners of
 * the areas.
 */
#include "world/camera/camera_controller.h"

#include "engine/core/host.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace millrace::Veltro::ZQCamera {
namespace {

class CameraControllerTest : public EngineTest {
 protected:
  CameraControllerTest() {
    Host::Get().screenSize = {1000, 1600};
    controller->SetViewableCameraArea(rig->Find<ViewableCameraArea>("Max"),
                                      rig->Find<ViewableCameraArea>("Min"), true);
  }

  // The game loop reads the input in mid-frame; a frame later serves as well.
  void Run(int frames) {
    for (; frames > 0; --frames) {
      Step();
      controller->CustomUpdate();
    }
  }
  void Pointer(Vec2 pixel, bool held, int frames = 2) {
    Input::Get().FeedPointer(pixel, held);
    Run(frames);
  }
  Vec3 Position() const { return camera->GetNode().Position(); }

  // The order of these members matters: the camera and the controller are looked up in the rig, so
  // it must be built first. All three exist before the constructor's body uses them.
  Handle<Node> rig = SpawnYaml(R"(
    children:
      Eye:
        tag: MainCamera
        pos: [0, 20, 0]
        rot: [50, 0, 0]
        Camera: 15
        CameraController: {EnableViewBlockRange: true}
      Min:
        ViewableCameraArea: {EdgeRange: 4, innerRightBot: [10, -10], innerLeftBot: [-10, -10], innerLeftTop: [-10, 10], innerRightTop: [10, 10]}
      Max:
        pos: [1, 0, 0]
        ViewableCameraArea: {innerRightBot: [2, -2], innerLeftBot: [-2, -2], innerLeftTop: [-2, 2], innerRightTop: [2, 2]}
  )");
  Handle<Camera> camera = rig->Find<Camera>("Eye");
  Handle<CameraController> controller = rig->Find<CameraController>("Eye");
};

TEST_F(CameraControllerTest, ADragKeepsTheGrabbedPointUnderThePointerUpToTheBounds) {
  const Ray ray = camera->ScreenRay({500, 800});
  // The point at height 0 that lies under the pointer when the drag begins.
  const Vec3 grabbed = CameraTool::TruncatedLines(ray.origin, ray.direction, 0);
  Pointer({500, 800}, true);
  Pointer({400, 950}, true);
  EXPECT_THAT(Vec2(camera->WorldToScreen(grabbed)), IsNear(Vec2(400, 950), 0.1f));

  Pointer({-900, 800}, true);
  // Pulling the pointer far left pushes the camera right, up to the inner edge of the Min area at
  // x = 10.
  EXPECT_THAT(Position(), IsNear(Vec3(10, 20, 0)));
}

TEST_F(CameraControllerTest, WithEasingADragStretchesPastTheBoundsAndSpringsBack) {
  controller->OpenEasing = true;
  Pointer({500, 800}, true);
  Pointer({-900, 800}, true, 90);
  // The edge range of 4 is not used in full: the stretch ends at 4 / 1.414 = 2.83 past the edge,
  // at x = 12.83.
  EXPECT_NEAR(Position().x, 10 + 4 / std::sqrt(2), 0.03);
  Pointer({-900, 800}, false, 90);
  EXPECT_NEAR(Position().x, 10, 0.03);
}

TEST_F(CameraControllerTest, ACircleBoundsTheDragInPlaceOfTheAreas) {
  controller->UseCycleLimit = true;
  controller->MaxCycleLimitRadius = 5;
  Pointer({500, 800}, true);
  Pointer({0, 0}, true);
  EXPECT_NEAR(Length(Flat(Position())), 5, 0.001);
}

TEST_F(CameraControllerTest, APressOnTheInterfaceStartsNoDrag) {
  SpawnYaml(
      "{layer: UI, Canvas: Screen, children: {Panel: {RectTransform: 100, Image: {color: "
      "cream}}}}");
  // The press lands on the panel at the centre of the screen. Leaving the panel while held must
  // not turn it into a drag.
  Pointer({500, 800}, true);
  Pointer({100, 100}, true);
  Pointer({100, 100}, false);
  EXPECT_THAT(Position(), IsNear(Vec3(0, 20, 0)));
}

TEST_F(CameraControllerTest, PinchAndWheelZoomWithinTheLimits) {
  Input::Get().FeedWheel(-2);
  Run(90);
  // Two notches of the wheel add 8 to the size of 15. OrSize is the goal and changes first, and
  // the camera follows it over the frames.
  EXPECT_FLOAT_EQ(controller->OrSize(), 23);
  EXPECT_NEAR(camera->orthographicSize, 23, 0.1);

  Host::Get().platform = PlatformKind::Android;
  Input::Get().FeedTouch(1, {400, 800}, true);
  Input::Get().FeedTouch(2, {600, 800}, true);
  Run(2);
  Input::Get().FeedTouch(2, {700, 800}, true);
  Run(2);
  // The fingers go from 200 to 300 pixels apart, and those 100 pixels take 4 off 23. The next 300
  // would take 12 and lead to 7, but the size stops at its lower limit of 15.
  EXPECT_FLOAT_EQ(controller->OrSize(), 19);
  Input::Get().FeedTouch(2, {1000, 800}, true);
  Run(2);
  EXPECT_FLOAT_EQ(controller->OrSize(), 15);
  EXPECT_THAT(Position(), IsNear(Vec3(0, 20, 0))) << "a pinch must not pan";
}

TEST_F(CameraControllerTest, TheBoundsFollowTheZoom) {
  controller->SetCameraView(50, false);
  // The 50 asked for is cut to the upper limit of 40. There the Max area applies: its centre at x
  // = 1 and half width of 2 stop the camera at x = 3.
  EXPECT_EQ(camera->orthographicSize, 40);
  controller->SetCameraPos({30, 20, 1}, false);
  EXPECT_THAT(Position(), IsNear(Vec3(3, 20, 1)));

  // On the line through an edge, which a test of two of a triangle's sides would take for inside.
  controller->SetCameraView(15, false);
  controller->SetCameraPos({-10, 20, 1000}, false);
  EXPECT_THAT(Position(), IsNear(Vec3(-10, 20, 10)));
}

TEST_F(CameraControllerTest, AFocusMoveAimsForTheComingZoomAndIgnoresBoundsAndDrags) {
  const Vec3 goal{40, 1, 5};
  // The zoom is still under way when the move is asked for, so the target must be worked out for a
  // size of 30. The goal lies far outside the areas, and the drag that follows must not disturb
  // the move.
  controller->SetCameraView(30, true);
  controller->FocusMove(goal, {0.5f, 0.7f}, true);
  Pointer({500, 800}, true);
  Pointer({100, 100}, true, 120);
  EXPECT_THAT(Vec2(camera->WorldToViewport(goal)), IsNear(Vec2(0.5f, 0.7f), 0.002f));
}

}  // namespace
}  // namespace millrace::Veltro::ZQCamera
