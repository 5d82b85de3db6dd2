#pragma once

#include "world/camera/viewable_camera_area.h"

namespace millrace::Veltro::ZQCamera {

// Pans and zooms the camera on its node. A drag keeps the grabbed ground point under the finger; a
// pinch or the wheel zooms; a focus move brings a point to a chosen place on the screen. All of
// these only set a target, which the camera approaches after the frame's other work, so it goes on
// easing while nobody calls CustomUpdate.
class CameraController : public Component {
 public:
  void Describe(Fields& field) override;

  // Reads this frame's input.
  void CustomUpdate();

  // Drags are ignored until the camera is there. An animated move may leave the bounds.
  void FocusMove(Vec3 goal, Vec2 viewportPos, bool useAni);
  void FocusMove(Vec3 goal, bool useAni) { FocusMove(goal, Vec2(0.5f), useAni); }
  void FocusMoveWithPosition(Vec3 goal, Vec2 viewportPos, bool useAni) {
    FocusMove(goal, viewportPos, useAni);
  }
  void StopFocus();

  // The size is clamped to the zoom limits.
  void SetCameraView(float value, bool useAni);
  // At once.
  void SetCameraPos(Vec3 pos, bool isAllowOuter);
  // Warns and changes nothing when either area is missing.
  void SetViewableCameraArea(ViewableCameraArea* maxArea, ViewableCameraArea* minArea,
                             bool refreshCurrentPosition);

  // The camera position that centres the goal on the plane y = tempBaseY; -1 is the goal's own y.
  Vec3 GetTargetPos(Vec3 focusGoal, float tempBaseY) const;
  Vec3 GetTargetPos() const { return targetPos_; }
  float OrSize() const { return orSize_; }

  bool OpenCameraUpdate = true;
  bool OpenCameraDrag = true;
  bool OpenCameraZoom = true;
  bool OpenDratAtPointUI = true;  // A press on the interface starts no drag.
  bool OpenEasing = false;        // A drag is smoothed, and may stretch to the outer quad.

  bool EnableViewBlockRange = false;
  bool UseCycleLimit = false;  // A circle bounds the drag in place of the areas.
  Vec2 CycleLimitCenter{0};
  float MaxCycleLimitRadius = 1;     // At the smallest size.
  float MinCycleLimitRadius = 0.1f;  // At the largest.
  Handle<ViewableCameraArea> AreaMaxSize;
  Handle<ViewableCameraArea> AreaMinSize;

  float minGraphicSize = 15;
  float maxGraphicSize = 40;
  float RollerSensitivity = 40;
  float zoomSmoothSpeed = 10;
  float moveSmoothSpeed = 10;
  float BaseY = 0;  // The height of the plane that a drag grabs.

 private:
  enum class Edge { Inner, Outer };

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void UpdateCameraTransform();

  void UpdateDragCamera();
  void Grab();
  Vec3 LimitDrag(Vec3 pos, Edge edge) const;

  void UpdateZoomCamera();
  void HandleTouchZoom();
  void HandleMouseScroll();
  float GetTouchDistanceChange();
  void EaseTargetIntoBounds();

  // The orthographic size or the field of view, whichever the camera uses.
  float& CameraSize() const;
  Vec3 GetMousePointInPlane(float y, Vec2 scenePos) const;
  float HeightRate() const;
  Quad Corners(Edge edge) const;
  bool IsOutOfBounds(Vec3 pos, Edge edge) const;
  // To that quad, or to the circle. Each gives `pos` itself when that is within the bounds.
  Vec3 LimitPosition(Vec3 pos, Edge edge) const;
  Vec3 LimitPosition(Vec3 pos) const;

  Handle<Camera> camera_;
  Vec3 targetPos_ = kZero;
  float orSize_ = 0;  // The target size.
  Vec3 dragPos_ = kZero;
  float pinchDistance_ = 0;
  bool inDrag_ = false;
  bool isZooming_ = false;
  bool innerBlockDrag_ = false;   // A focus move is running.
  bool zoomLimitEasing_ = false;  // A zoom has pushed the target back inside the bounds.
};

}  // namespace millrace::Veltro::ZQCamera
