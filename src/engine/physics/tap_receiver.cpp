/*
 * Turns the pointer's state in a frame into one call on a receiver: down, drag or up. The receiver
 * found at the press is remembered between frames, so drags and the release need no new ray.
 */
#include "engine/physics/tap_receiver.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace millrace {
namespace {

struct Press {
  Handle<TapReceiver> receiver;
};

Handle<TapReceiver> ReceiverUnderPointer() {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  // Goes on past colliders without a running receiver, so they do not shield one behind them.
  for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenRay(Input::PointerPosition()))) {
    const Handle<TapReceiver> receiver = hit.collider->GetNode().Get<TapReceiver>();
    if (receiver && receiver->IsRunning()) return receiver;
  }
  return nullptr;
}

void Tell(TapReceiver* receiver, void (TapReceiver::*hook)()) {
  if (!receiver || !receiver->IsRunning()) return;
  CatchAndLog(receiver->Type().name, [&] { (receiver->*hook)(); });
}

}  // namespace

void DeliverColliderTaps() {
  Handle<TapReceiver>& pressed = Global<Press>().receiver;
  if (Input::PointerPressed()) {
    pressed = ReceiverUnderPointer();
    Tell(pressed, &TapReceiver::OnMouseDown);
  } else if (Input::PointerHeld()) {
    Tell(pressed, &TapReceiver::OnMouseDrag);
  } else {
    // Forgotten at the release, so later frames without a press find nothing to tell.
    Tell(std::exchange(pressed, nullptr), &TapReceiver::OnMouseUp);
  }
}

}  // namespace millrace
