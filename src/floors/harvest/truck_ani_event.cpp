/*
 * Listens to the animator on its own node and calls OnHitAction for one event name, ignoring
 * others; without an animator nothing fires.
 */
#include "floors/harvest/truck_ani_event.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace millrace {

const RegisterComponent<Truck_AniEvent> kTruckAniEvent;

void Truck_AniEvent::Awake() {
  const auto animator = GetNode().Require<Animator>();
  if (!animator) return;
  animator->onEvent.Add(this, [this](std::string_view name) {
    if (name == "OnAnimationEvent") OnAnimationEvent();
  });
}

}  // namespace millrace
