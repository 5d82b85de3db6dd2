/*
 * Translates the animator's events, which arrive as names, into the two events that
 * AnimatedMachineView subscribes to. Other names are ignored.
 */
#include "floors/machines/wood_machine_ani_behavior.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace millrace {

const RegisterComponent<WoodMachineAniBehavior> kWoodMachineAniBehavior;

void WoodMachineAniBehavior::Awake() {
  // Without an animator nothing is subscribed, and no clip event is passed on.
  if (const Handle<Animator> animator = GetNode().Require<Animator>()) {
    animator->onEvent.Add(this, &WoodMachineAniBehavior::OnAnimationEvent);
  }
}

void WoodMachineAniBehavior::OnAnimationEvent(std::string_view name) {
  if (name == "OnMachineWoodComplete") OnMachineWoodComplete();
  if (name == "OnMachineComplete") OnMachineComplete();
}

}  // namespace millrace
