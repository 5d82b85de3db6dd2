/*
 * Calls the action that RoboticView::OpenClamp has stored, when the gripper's animator reports
 * that it is open.
 */
#include "floors/robots/robotic_clamp_ani_behavior.h"

#include "engine/anim/animator.h"

namespace millrace {

const RegisterComponent<RoboticClampAniBehavior> kRoboticClampAniBehavior;

void RoboticClampAniBehavior::Awake() {
  GetNode().Require<Animator>()->onEvent.Add(this, [this](std::string_view name) {
    if (name == "OnClampOpen") OnClampOpen();
  });
}

}  // namespace millrace
