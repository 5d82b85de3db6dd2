/*
 * Recognises taps by keeping the position of a press until its release, and tests a collider with
 * a ray from the main camera through the pointer.
 */
#include "recycle/upgrades/park_tap.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/ui/controls/ui_pointer.h"

namespace millrace {

bool ParkTap::Update() {
  const Vec2 pointer = Input::PointerPosition();
  if (Input::PointerPressed()) {
    mouseDownPos_ = UiPointer::IsOverUi() ? std::nullopt : std::optional(pointer);
  }
  if (!Input::PointerReleased()) return false;
  // The stored press is taken out here, so it can end in one tap at most. A press over the
  // interface stored nothing, so its release fails too.
  const std::optional<Vec2> down = std::exchange(mouseDownPos_, std::nullopt);
  return down && glm::distance(*down, pointer) <= CLICK_DRAG_THRESHOLD && !UiPointer::IsOverUi();
}

bool ParkTap::Hits(const Collider* collider) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera || !collider) return false;
  return std::ranges::any_of(Physics::RaycastAll(camera->ScreenRay(Input::PointerPosition())),
                             [&](const RaycastHit& hit) { return hit.collider == collider; });
}

}  // namespace millrace
