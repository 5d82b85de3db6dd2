#include "world/panels/total_floor_ui_control_proxy.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "floors/build_view_base.h"
#include "world/camera/camera_view_mgr.h"
#include "world/factory_view.h"
#include "world/panels/floor_ui.h"

namespace millrace {
namespace {

constexpr float kTapTolerance = 6;  // Pixels.
// A pad's panel rises above it: a little below the middle, the panel stays clear of the unlock
// button at the top of the screen.
constexpr Vec2 kPadViewportPos{0.5f, 0.45f};

Handle<Collider> GetFirstFloorUIColliderUnderMouse() {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  const auto hit =
      Physics::Raycast(camera->ScreenRay(Input::PointerPosition()), MaskOf(Layer::FloorUI));
  return hit ? hit->collider : nullptr;
}

}  // namespace

void TotalFloorUIControlProxy::Update() {
  const Vec2 pointer = Input::PointerPosition();
  if (Input::PointerPressed()) mouseDownPos_ = pointer;
  const bool tapped =
      Input::PointerReleased() && glm::distance(pointer, mouseDownPos_) <= kTapTolerance;
  if (tapped && !GetFirstFloorUIColliderUnderMouse()) SwitchOpenFloorUI(kNoFloor);
}

void TotalFloorUIControlProxy::SwitchOpenFloorUI(int floorID) {
  for (const auto& [id, view] : factoryView_.floorViewDic) {
    auto* station = dynamic_cast<BuildViewBase*>(view);
    if (!station) continue;
    station->SetOpen(id == floorID);
    if (id == floorID && station->floorUI) {
      CameraViewMgr::Instance().LookAtTarget(station->floorUI->Trans->Position(), kPadViewportPos);
    }
  }
}

}  // namespace millrace
