/*
 * Passes the game's camera requests on to the controller on the main camera's node and answers
 * questions about what is in view. Init finds the cameras and the controller, registers the
 * message handlers and sets up the view for the current factory. From then on Update does the work
 * of each frame, and messages redo the parts that a new floor, factory or world makes stale.
 * Methods that move the camera do nothing when no controller was found.
 */
#include "world/camera/camera_view_mgr.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "foundation/messages/send.h"
#include "ui/framework/ui_root_two_d.h"
#include "ui/tutorial/tutorial_mgr.h"
#include "world/camera/camera_controller.h"
#include "world/factory_view.h"
#include "world/factory_view_mgr.h"

namespace millrace {
namespace {

using Veltro::ZQCamera::CameraController;
using Veltro::ZQCamera::ViewableCameraArea;

constexpr Vec3 kResetPosition{14, 25.8f, 15};
constexpr float kResetSize = 16;
constexpr float kDragShareOfScreen = 0.1f;

// Beside the camera. An area's name ends in its index.
constexpr std::string_view MAX_AREA_GROUP_PATH = "MaxAreaGroup";
constexpr std::string_view MIN_AREA_GROUP_PATH = "MinAreaGroup";
constexpr std::string_view MAX_AREA_NAME_PREFIX = "MaxArea_";
constexpr std::string_view MIN_AREA_NAME_PREFIX = "MinArea_";

// The aspect is a float widened to double, by which a 3:5 screen just counts as a tablet.
ScreenType ScreenTypeOf(double aspect) {
  // Width over height: 1080 x 1920 gives 0.5625, a Phone; 1080 x 2340 gives about 0.46, a
  // LongPhone. Exactly 0.5 is already a LongPhone, since the comparisons are strict.
  if (aspect > 0.6) return ScreenType::Pad;
  if (aspect > 0.5) return ScreenType::Phone;
  return aspect > 0.44 ? ScreenType::LongPhone : ScreenType::VeryLongPhone;
}

}  // namespace

void CameraViewMgr::Init() {
  m_camera = Camera::Main();
  uiCamera_ = &UIRootTwoD::UICamera();
  if (m_camera) cameraController_ = m_camera->GetNode().Require<CameraController>();

  InitScreenType();
  InitMsg();
  // Comes last because it places the camera through the controller found above.
  OnFactoryChange();
}

void CameraViewMgr::InitMsg() {
  Send::RegisterMsg(SendType::FloorUnlock, this, &CameraViewMgr::GetHighest);
  Send::RegisterMsg(SendType::FactoryChange, this, &CameraViewMgr::OnFactoryChange);
  Send::RegisterMsg(SendType::WorldChange, this, &CameraViewMgr::RefreshCameraViewArea);
  Send::RegisterMsg(SendType::UnlockAllView, this, &CameraViewMgr::GetHighest);
  Send::RegisterMsg(SendType::CameraToLastLockFloor, this, &CameraViewMgr::OnCameraToLastLockFloor);
}

void CameraViewMgr::ClearMsg() { Send::UnregisterAll(this); }

void CameraViewMgr::Update() {
  // Compared each frame, so a rotated or resized screen gets a new type and drag threshold without
  // anyone asking.
  if (screenSize_ != Host::Get().screenSize) InitScreenType();
  UpdateDragDistance();
  // The follow target is handed over before the controller's own update, and UpdateCloset comes
  // last so that it tests visibility after the moves made here.
  UpdateFollowTarget();
  // During the tutorial the controller gets no update from here, though follow requests still
  // reach it.
  if (cameraController_ && !TutorialMgr::Instance().IsInTutorial())
    cameraController_->CustomUpdate();
  UpdateCloset();
}

void CameraViewMgr::OnFactoryChange() {
  GetHighest();
  RefreshCameraViewArea();
  // The reset follows the area refresh, so the controller has the area's bounds before the camera
  // is put at its start.
  ResetCameraPosition();
}

void CameraViewMgr::RefreshCamera() {
  InitScreenType();
  RefreshCameraViewArea();
}

void CameraViewMgr::InitScreenType() {
  screenSize_ = Host::Get().screenSize;
  screenType = ScreenTypeOf(screenSize_.x / screenSize_.y);
  // The shorter side decides, so turning the device leaves the threshold alone: 1080 x 1920 gives
  // 108 pixels either way round.
  dragDistanceThreshold_ = kDragShareOfScreen * std::min(screenSize_.x, screenSize_.y);
}

// --- Moves and locks ---

void CameraViewMgr::LookAtTarget(Vec3 target, std::optional<Vec2> screenPosition) {
  if (!cameraController_) return;
  cameraController_->FocusMove(target, screenPosition.value_or(Vec2(0.5f)), true);
}

void CameraViewMgr::SetCameraSize(float size) {
  if (cameraController_) cameraController_->SetCameraView(size, true);
}

void CameraViewMgr::StartFollowTarget(Node* target, std::optional<Vec2> screenPosition) {
  // A null target does not end the following of an earlier one; StopFollowTarget does that.
  if (!target) return;
  targetTransform_ = target;
  targetScreenPosition_ = screenPosition.value_or(targetScreenPosition_);
}

void CameraViewMgr::StopFollowTarget() {
  // Without this, UpdateFollowTarget would start a new focus move in the next frame and undo the
  // stop.
  targetTransform_ = nullptr;
  if (cameraController_) cameraController_->StopFocus();
}

void CameraViewMgr::UpdateFollowTarget() {
  // Asked again every frame, because the target may have moved since the last focus move.
  if (targetTransform_) LookAtTarget(targetTransform_->Position(), targetScreenPosition_);
}

void CameraViewMgr::ResetCameraPosition() {
  if (!cameraController_) return;
  cameraController_->SetCameraPos(kResetPosition, false);
  cameraController_->SetCameraView(kResetSize, false);
}

void CameraViewMgr::LockCameraDrag(bool isLock) {
  if (cameraController_) cameraController_->OpenCameraDrag = !isLock;
}

void CameraViewMgr::LockCameraScale(bool isLock) {
  if (cameraController_) cameraController_->OpenCameraZoom = !isLock;
}

bool CameraViewMgr::IsCameraDragEnabled() const {
  // Without a controller there is no lock to report, so the answer is true.
  return !cameraController_ || cameraController_->OpenCameraDrag;
}

void CameraViewMgr::ShowCamera(bool show) {
  if (!m_camera) return Log::Error("m_camera is not find");
  m_camera->SetEnabled(show);
}

void CameraViewMgr::UpdateDragDistance() {
  if (Input::PointerPressed()) {
    lastDragStartPos_ = Input::PointerPosition();
    isDragging_ = true;
    isDragDistanceExceeded_ = false;
  } else if (Input::PointerReleased()) {
    isDragging_ = false;  // The verdict stays, for whoever handles the release.
  }
  // Once set, the flag holds until the next press, even if the pointer returns to where it
  // started. On the release frame isDragging_ is already false, so movement in that frame no
  // longer counts.
  if (isDragging_ &&
      glm::distance(lastDragStartPos_, Input::PointerPosition()) > dragDistanceThreshold_) {
    isDragDistanceExceeded_ = true;
  }
}

// --- Areas ---

void CameraViewMgr::SetRecycleModuleCameraAreaActive(bool isActive) {
  SetCameraViewArea(isActive ? RECYCLE_MODULE_CAMERA_AREA_INDEX : DEFAULT_CAMERA_AREA_INDEX);
}

void CameraViewMgr::SetCameraViewArea(int areaIndex) {
  // Indices below 1 become 1. There is no upper limit here: an index without areas is noticed in
  // RefreshCameraViewArea.
  currentCameraAreaIndex_ = std::max(areaIndex, DEFAULT_CAMERA_AREA_INDEX);
  RefreshCameraViewArea();
}

void CameraViewMgr::RefreshCameraViewArea() {
  if (!cameraController_) return;
  const auto max = FindCameraArea(MAX_AREA_GROUP_PATH, MAX_AREA_NAME_PREFIX);
  const auto min = FindCameraArea(MIN_AREA_GROUP_PATH, MIN_AREA_NAME_PREFIX);
  // Both areas are needed. If either is missing the controller is not called, so it is never given
  // half a pair.
  if (!max || !min) {
    return Log::Warning("CameraViewMgr 未找到相机可视区域 index={}", currentCameraAreaIndex_);
  }
  cameraController_->SetViewableCameraArea(max, min, true);
}

Handle<ViewableCameraArea> CameraViewMgr::FindCameraArea(std::string_view groupPath,
                                                         std::string_view namePrefix) const {
  // The camera needs no check here, because the caller has a controller and that was found through
  // the camera.
  const Handle<Node> rig = m_camera->GetNode().Parent();
  if (!rig) return nullptr;
  // The path starts at the camera's parent; index 2 gives "MaxAreaGroup/MaxArea_2".
  return rig->Find<ViewableCameraArea>(
      fmt::format("{}/{}{}", groupPath, namePrefix, currentCameraAreaIndex_));
}

// --- What is in view ---

bool CameraViewMgr::IsWorldPointInView(Vec3 worldPos, Vec2 xRange, Vec2 yRange) {
  if (!m_camera) return false;
  const Vec3 seen = m_camera->WorldToViewport(worldPos);
  // A point behind the camera can still project into the rectangle, hence the test of z. With the
  // default ranges a point at height 0.95 is on the screen but does not count as in view.
  return seen.z >= 0 && Rect{{xRange[0], yRange[0]}, {xRange[1], yRange[1]}}.Contains(seen);
}

bool CameraViewMgr::IsBoundsInView(const Bounds& bounds) {
  return m_camera && m_camera->GetFrustum().Intersects(bounds);
}

// --- The next unlock ---

void CameraViewMgr::GetHighest() {
  const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  const FactoryView* view = FactoryViewMgr::Instance().currentFactoryView;
  // Leaves the earlier results standing until both the factory and its view exist.
  if (!factory || !view) return;

  const int stations = factory->GetBuildUnlockCount();
  const int trucks = factory->GetTruckUnlockCount();
  // A station is next only while stations lag behind trucks. With 2 stations and 3 trucks the next
  // is station 3, on local floor 2 * (2 + 1) = 6. With 3 of each, truck 4 is next.
  nextUnlockIsBuild = stations < trucks;
  if (nextUnlockIsBuild) {
    newUnlockTargetPos_ = view->GetUnlockUIInitPositionByFloorID(2 * (stations + 1));
  } else {
    newUnlockTargetPos_ = kZero;
    nextTruckLevel_ = trucks + 1;
  }
}

bool CameraViewMgr::ClosestLast() {
  if (!nextUnlockIsBuild) return true;
  // A zero position means that no unlock spot is known, which must not count as out of view.
  return newUnlockTargetPos_ != kZero && !IsWorldPointInView(newUnlockTargetPos_);
}

void CameraViewMgr::UpdateCloset() {
  const bool closest = ClosestLast();
  // The exchange stores the new answer and returns the old one, so the message goes out only when
  // the answer flips, not every frame.
  if (closest == std::exchange(isClosest_, closest)) return;
  Send::SendMsg(SendType::CameraClosetChange, nextUnlockIsBuild, nextTruckLevel_);
}

void CameraViewMgr::OnCameraToLastLockFloor() { LookAtTarget(newUnlockTargetPos_); }

void CameraViewMgr::CameraToLastLockFloor() {
  if (!cameraController_) return;
  cameraController_->SetCameraPos(cameraController_->GetTargetPos(newUnlockTargetPos_, -1), false);
}

}  // namespace millrace
