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

bool IsOnAPad(Vec2 pointer) {
  const Handle<Camera> camera = Camera::Main();
  return camera && Physics::Raycast(camera->ScreenRay(pointer), MaskOf(Layer::FloorUI));
}

}  // namespace

void TotalFloorUIControlProxy::Update() {
  const Vec2 pointer = Input::PointerPosition();
  if (Input::PointerPressed()) mouseDownPos_ = pointer;
  const bool tapped = Input::PointerReleased() && glm::distance(pointer, mouseDownPos_) <= kTapTolerance;
  if (tapped && !IsOnAPad(pointer)) SwitchOpenFloorUI(kNoFloor);
}

void TotalFloorUIControlProxy::SwitchOpenFloorUI(int floorID) {
  for (const auto& [id, view] : factoryView_.floorViewDic) {
    auto* station = dynamic_cast<BuildViewBase*>(view);
    if (!station) continue;
    station->SetOpen(id == floorID);
    if (id == floorID && station->floorUI) {
      CameraViewMgr::Instance().LookAtTarget(station->floorUI->Trans->Position());
    }
  }
}

}  // namespace millrace
