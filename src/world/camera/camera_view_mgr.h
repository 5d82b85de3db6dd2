#pragma once

#include <optional>

#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

namespace Veltro::ZQCamera {
class CameraController;
class ViewableCameraArea;
}  // namespace Veltro::ZQCamera

enum class ScreenType { Phone, Pad, LongPhone, VeryLongPhone };

// The one place through which the game uses the camera: focus moves, following, zoom, locks and
// visibility tests. It also tells a tap from a drag and knows whether the next unlock is in view.
// Without a camera in the scene nothing moves and nothing is in view.
class CameraViewMgr : public Singleton<CameraViewMgr> {
 public:
  static constexpr int DEFAULT_CAMERA_AREA_INDEX = 1;
  static constexpr int RECYCLE_MODULE_CAMERA_AREA_INDEX = 2;
  // Leaves out the strips under the top bar and the bottom buttons.
  static constexpr Vec2 DefaultXRange{0, 1};
  static constexpr Vec2 DefaultYRange{0.1f, 0.9f};

  void Init();
  void Clear() { ClearMsg(); }
  void InitMsg();
  void ClearMsg();
  void Update();

  // Eases until the target is at that viewport position.
  void LookAtTarget(Vec3 target, std::optional<Vec2> screenPosition = {});
  void SetCameraSize(float size);
  // Without a screen position the last one given stays.
  void StartFollowTarget(Node* target, std::optional<Vec2> screenPosition = {});
  void StopFollowTarget();
  void ResetCameraPosition();
  // Without easing.
  void CameraToLastLockFloor();

  void LockCameraDrag(bool isLock);
  void LockCameraScale(bool isLock);
  bool IsCameraDragEnabled() const;
  void ShowCamera(bool show);

  void SetRecycleModuleCameraAreaActive(bool isActive);
  void SetCameraViewArea(int areaIndex);
  void RefreshCamera();

  // The ranges are viewport positions, ends included.
  bool IsWorldPointInView(Vec3 worldPos, Vec2 xRange = DefaultXRange, Vec2 yRange = DefaultYRange);
  bool IsBoundsInView(const Bounds& bounds);

  // The current or last press has moved too far to be a tap.
  bool IsDragDistanceExceeded() const { return isDragDistanceExceeded_; }
  // The next unlock is a truck, or a station that is out of view.
  bool IsClosest() const { return isClosest_; }
  Handle<Camera> UICamera() const { return uiCamera_; }
  Handle<Camera> GetMainCamera() const { return m_camera; }

  Handle<Camera> m_camera;
  ScreenType screenType = ScreenType::Phone;
  bool nextUnlockIsBuild = false;

 private:
  void InitScreenType();
  void RefreshCameraViewArea();
  Handle<Veltro::ZQCamera::ViewableCameraArea> FindCameraArea(std::string_view groupPath,
                                                              std::string_view namePrefix) const;
  void GetHighest();
  bool ClosestLast();
  void UpdateCloset();
  void UpdateDragDistance();
  void UpdateFollowTarget();
  void OnFactoryChange();
  void OnCameraToLastLockFloor();

  Handle<Camera> uiCamera_;
  Handle<Veltro::ZQCamera::CameraController> cameraController_;
  int currentCameraAreaIndex_ = DEFAULT_CAMERA_AREA_INDEX;

  Vec3 newUnlockTargetPos_ = kZero;  // Zero while a truck is next.
  int nextTruckLevel_ = 0;
  bool isClosest_ = false;

  Vec2 screenSize_{0};  // For which the screen type and the drag threshold were worked out.
  Vec2 lastDragStartPos_{0};
  float dragDistanceThreshold_ = 50;  // Pixels.
  bool isDragging_ = false;
  bool isDragDistanceExceeded_ = false;

  Handle<Node> targetTransform_;  // What is being followed.
  Vec2 targetScreenPosition_{0.5f};
};

}  // namespace millrace
