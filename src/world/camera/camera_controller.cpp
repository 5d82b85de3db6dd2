/*
 * Turns touches, the mouse and scripted calls into a target position and a target size, then
 * brings the camera to them. CustomUpdate handles the drag before the zoom, and LateUpdate applies
 * the targets, at once or by easing. Scripted moves share these targets, and a focus move blocks
 * drags until the camera arrives. The bounds are a quad blended from two areas by the camera's
 * present size, so they shift while a zoom is easing.
 */
#include "world/camera/camera_controller.h"

#include "engine/core/frame_time.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace::Veltro::ZQCamera {
namespace {

// A squared distance: about 0.022 world units counts as arrived.
constexpr float kArrivedSqrDistance = 0.0005f;
constexpr float kArrivedSizeGap = 0.1f;

}  // namespace

const RegisterComponent<CameraController> kCameraController;

void CameraController::Describe(Fields& field) {
  field("OpenCameraUpdate", OpenCameraUpdate);
  field("OpenCameraDrag", OpenCameraDrag);
  field("OpenCameraZoom", OpenCameraZoom);
  field("OpenDratAtPointUI", OpenDratAtPointUI);
  field("OpenEasing", OpenEasing);
  field("EnableViewBlockRange", EnableViewBlockRange);
  field("UseCycleLimit", UseCycleLimit);
  field("CycleLimitCenter", CycleLimitCenter);
  field("MaxCycleLimitRadius", MaxCycleLimitRadius);
  field("MinCycleLimitRadius", MinCycleLimitRadius);
  field("minGraphicSize", minGraphicSize);
  field("maxGraphicSize", maxGraphicSize);
  field("RollerSensitivity", RollerSensitivity);
  field("zoomSmoothSpeed", zoomSmoothSpeed);
  field("moveSmoothSpeed", moveSmoothSpeed);
  field("BaseY", BaseY);
}

void CameraController::Awake() {
  camera_ = GetNode().Get<Camera>();
  if (camera_) return;
  Log::Warning("挂载错误，身上没有摄像机");
  // The other steps read camera_ unchecked, so the component turns itself off without one.
  SetEnabled(false);
}

void CameraController::OnEnable() {
  // Both targets start from what the camera shows now, so enabling it does not send it after an
  // old target.
  targetPos_ = GetNode().Position();
  orSize_ = CameraSize();
}

void CameraController::CustomUpdate() {
  if (!OpenCameraUpdate) return;
  UpdateDragCamera();
  UpdateZoomCamera();
}

void CameraController::UpdateZoomCamera() {
  if (!OpenCameraZoom) return;
  if (Host::Get().IsMobile()) {
    HandleTouchZoom();
  } else {
    HandleMouseScroll();
  }
}

void CameraController::LateUpdate() {
  if (OpenCameraUpdate && (OpenCameraDrag || OpenCameraZoom)) UpdateCameraTransform();
}

void CameraController::UpdateCameraTransform() {
  Node& node = GetNode();
  if (SqrDistance(node.Position(), targetPos_) < kArrivedSqrDistance) {
    // Arrival ends a focus move, which lets drags start again.
    innerBlockDrag_ = zoomLimitEasing_ = false;
  } else if (innerBlockDrag_ || zoomLimitEasing_ || (OpenEasing && moveSmoothSpeed > 0)) {
    // Each frame covers a share of the gap that is left: at speed 10 and a frame of 0.02 s, a
    // fifth. Focus moves and zoom corrections ease like this even with OpenEasing off.
    node.SetPosition(Lerp(node.Position(), targetPos_, moveSmoothSpeed * FrameTime::Delta()));
  } else {
    node.SetPosition(targetPos_);
  }

  float& size = CameraSize();
  // The size stops easing once it is within 0.1 of its target and rests there.
  if (std::abs(size - orSize_) >= kArrivedSizeGap) {
    size = Lerp(size, orSize_, zoomSmoothSpeed * FrameTime::Delta());
  }
}

// --- Scripted moves ---

void CameraController::FocusMove(Vec3 goal, Vec2 viewportPos, bool useAni) {
  innerBlockDrag_ = true;
  // A finger that is still down must press again before it can drag.
  inDrag_ = false;

  // Aim as the camera will see once the zoom has arrived too.
  const float size = std::exchange(CameraSize(), orSize_);
  const Vec3 seen = GetMousePointInPlane(goal.y, viewportPos * Host::Get().screenSize);
  // The present size is put back at once, so the zoom itself still eases.
  CameraSize() = size;

  // Both points lie on the plane y = goal.y, so moving the camera by the gap between them brings
  // the goal to the chosen spot.
  targetPos_ = GetNode().Position() + Flat(goal - seen);
  if (!useAni) SetCameraPos(targetPos_, false);
}

void CameraController::StopFocus() {
  // Without this the camera would glide on to the old goal.
  targetPos_ = GetNode().Position();
  innerBlockDrag_ = false;
}

void CameraController::SetCameraView(float value, bool useAni) {
  orSize_ = Clamp(value, minGraphicSize, maxGraphicSize);
  if (!useAni) CameraSize() = orSize_;
}

void CameraController::SetCameraPos(Vec3 pos, bool isAllowOuter) {
  targetPos_ = EnableViewBlockRange && !isAllowOuter ? LimitPosition(pos, Edge::Inner) : pos;
  GetNode().SetPosition(targetPos_);
}

void CameraController::SetViewableCameraArea(ViewableCameraArea* maxArea,
                                             ViewableCameraArea* minArea,
                                             bool refreshCurrentPosition) {
  if (!maxArea || !minArea) {
    Log::Warning("CameraController 切换可视区域失败，MaxArea 或 MinArea 为空");
    return;
  }
  AreaMaxSize = maxArea;
  AreaMinSize = minArea;
  // The bounds test below reads the points of both areas, so they are refreshed first.
  maxArea->RefreshAreaPoints();
  minArea->RefreshAreaPoints();
  if (refreshCurrentPosition && EnableViewBlockRange && !UseCycleLimit &&
      IsOutOfBounds(targetPos_, Edge::Inner)) {
    SetCameraPos(targetPos_, false);
  }
}

// Works from the camera's present size, where FocusMove aims with the target size. It moves
// nothing.
Vec3 CameraController::GetTargetPos(Vec3 focusGoal, float tempBaseY) const {
  const float planeY = tempBaseY == -1 ? focusGoal.y : tempBaseY;
  const Vec3 centre = GetMousePointInPlane(planeY, Host::Get().screenSize / 2.f);
  return GetNode().Position() + Flat(focusGoal - centre);
}

// --- Drag ---

void CameraController::UpdateDragCamera() {
  // When a pinch loses a finger, isZooming_ is still set here; the zoom step clears it later in
  // the same call and grabs afresh, so the drag resumes next frame without a jump.
  if (!OpenCameraDrag || innerBlockDrag_ || isZooming_ || Input::Touches().size() > 1) return;

  if (Input::PointerPressed()) {
    if (OpenDratAtPointUI && CameraTool::ScenePosOnUI(Input::PointerPosition())) return;
    inDrag_ = true;
    Grab();
  }
  if (Input::PointerReleased()) {
    inDrag_ = false;
    // A target that was stretched to the outer quad returns to the inner one on release.
    targetPos_ = LimitDrag(targetPos_, Edge::Inner);
  }
  if (Input::PointerHeld() && inDrag_) {
    const Vec3 underPointer = GetMousePointInPlane(BaseY, Input::PointerPosition());
    // If the grabbed point has x 4 and the pointer is now over x 6, the target's x is 2 less than
    // the camera's, which brings the grabbed point back under the pointer.
    targetPos_ = LimitDrag(GetNode().Position() + Flat(dragPos_ - underPointer),
                           OpenEasing ? Edge::Outer : Edge::Inner);
  }
}

void CameraController::Grab() {
  dragPos_ = GetMousePointInPlane(BaseY, Input::PointerPosition());
  // Drops any easing that was left, so a press halts the camera.
  targetPos_ = GetNode().Position();
}

Vec3 CameraController::LimitDrag(Vec3 pos, Edge edge) const {
  if (!EnableViewBlockRange) return pos;
  // The circle has a single border, so a drag cannot stretch past it.
  return UseCycleLimit ? LimitPosition(pos) : LimitPosition(pos, edge);
}

// --- Zoom ---

void CameraController::HandleTouchZoom() {
  const float change = GetTouchDistanceChange();
  // Tested only after the call above, which sets and clears isZooming_.
  if (!isZooming_) return;
  // Dividing by the screen's width makes the zoom independent of resolution: fingers parting by a
  // quarter of the width at sensitivity 40 take 10 off the size.
  SetCameraView(orSize_ - change * RollerSensitivity / Host::Get().screenSize.x, true);
  EaseTargetIntoBounds();
}

void CameraController::HandleMouseScroll() {
  const float zoomIn = Input::Scroll() * RollerSensitivity;
  if (zoomIn == 0) return;
  SetCameraView(orSize_ - zoomIn, true);
  if (zoomIn < 0) EaseTargetIntoBounds();
}

float CameraController::GetTouchDistanceChange() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() == 2) {
    isZooming_ = true;
    const float distance = glm::distance(touches[0].position, touches[1].position);
    // The second finger's first frame only stores the distance and returns 0, so its landing does
    // not jolt the zoom.
    if (touches[1].phase == TouchPhase::Began) pinchDistance_ = distance;
    if (touches[1].phase != TouchPhase::Moved) return 0;
    // From 300 to 340 pixels this gives 40 and keeps 340 for the next frame.
    return distance - std::exchange(pinchDistance_, distance);
  }
  if (isZooming_ && touches.size() < 2) {
    isZooming_ = zoomLimitEasing_ = false;
    if (touches.size() == 1) Grab();  // The finger that stays drags on from here.
  }
  return 0;
}

void CameraController::EaseTargetIntoBounds() {
  if (!IsOutOfBounds(targetPos_, Edge::Inner)) return;
  targetPos_ = LimitPosition(targetPos_, Edge::Inner);
  // Makes the correction glide even when OpenEasing is off.
  zoomLimitEasing_ = true;
}

// --- Geometry ---

float& CameraController::CameraSize() const {
  return camera_->orthographic ? camera_->orthographicSize : camera_->fieldOfView;
}

Vec3 CameraController::GetMousePointInPlane(float y, Vec2 scenePos) const {
  return CameraTool::TruncatedLines(camera_->ScreenToWorld({scenePos, camera_->nearClip}),
                                    CameraTool::GetCameraDir(*camera_, scenePos), y);
}

float CameraController::HeightRate() const {
  // Equal limits leave no range to measure in, so the rate is fixed: two limits of 15 give 1.
  if (minGraphicSize == maxGraphicSize) return Clamp01(minGraphicSize);
  // With limits 15 and 40, a size of 20 gives 0.2.
  return InverseLerp(minGraphicSize, maxGraphicSize, CameraSize());
}

Quad CameraController::Corners(Edge edge) const {
  Quad corners{};
  if (!AreaMaxSize || !AreaMinSize) return corners;
  const auto points = edge == Edge::Inner ? &ViewableCameraArea::GetInnerPoints
                                          : &ViewableCameraArea::GetOuterPoints;
  const Quad& closest = ((*AreaMinSize).*points)(false);
  const Quad& farthest = ((*AreaMaxSize).*points)(false);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // At a rate of 0.2, a corner at x 10 in the near area and 5 in the far one lands at 9.
    corners[i] = Lerp(closest[i], farthest[i], HeightRate());
  }
  return corners;
}

bool CameraController::IsOutOfBounds(Vec3 pos, Edge edge) const {
  // The quad lies on the ground, so the world's z serves as its y.
  return !CameraTool::IsPointInsideQuad({pos.x, pos.z}, Corners(edge));
}

Vec3 CameraController::LimitPosition(Vec3 pos, Edge edge) const {
  if (!IsOutOfBounds(pos, edge)) return pos;
  const Vec2 onEdge = CameraTool::FindClosestPoint({pos.x, pos.z}, Corners(edge));
  return {onEdge.x, pos.y, onEdge.y};
}

Vec3 CameraController::LimitPosition(Vec3 pos) const {
  const float radius = Lerp(MaxCycleLimitRadius, MinCycleLimitRadius, HeightRate());
  // Taking the height from `pos` makes the distance purely horizontal.
  const Vec3 centre{CycleLimitCenter.x, pos.y, CycleLimitCenter.y};
  return Distance(pos, centre) > radius ? centre + Normalized(pos - centre) * radius : pos;
}

}  // namespace millrace::Veltro::ZQCamera
