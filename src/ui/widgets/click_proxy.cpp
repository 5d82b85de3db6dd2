#include "ui/widgets/click_proxy.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/resources/fields.h"
#include "engine/scene/camera.h"
#include "engine/ui/controls/ui_pointer.h"
#include "world/camera/camera_view_mgr.h"

namespace millrace {

const RegisterComponent<ClickProxy> kClickProxy;

void ClickProxy::Describe(Fields& field) {
  field("ignoreUI", ignoreUI);
  field("ignoreDragClick", ignoreDragClick);
  field("offset", offset);
}

// The buttons of a panel in the world count too: a truck may be passing behind one.
bool ClickProxy::IsBlockedByUI() const { return ignoreUI && UiPointer::IsOverUi(); }

void ClickProxy::OnMouseDown() {
  // A button that closes its window is gone by the release, so the press is remembered.
  pressedOnUI_ = IsBlockedByUI();
  if (pressedOnUI_) return;
  clickPos_ = Input::PointerPosition();
  if (const Handle<Camera> camera = Camera::Main(); camera && !OnConfirmedClick.Empty()) {
    if (const auto hit = Physics::Raycast(camera->ScreenRay(clickPos_))) {
      downClickHitTrans_ = &hit->collider->GetNode();
      clickHitPosition_ = hit->point;
    }
  }
  OnMouseDownAsButtonEvent();
}

void ClickProxy::OnMouseUp() {
  if (pressedOnUI_ || IsBlockedByUI() || CameraViewMgr::Instance().IsDragDistanceExceeded()) return;
  clickTrans_ = &GetNode();
  if (!ignoreDragClick || glm::distance(Input::PointerPosition(), clickPos_) < offset) {
    OnMouseUpAsButtonEvent();
  }
  if (!ignoreDragClick || downClickHitTrans_ == clickTrans_) OnConfirmedClick();
}

}  // namespace millrace
