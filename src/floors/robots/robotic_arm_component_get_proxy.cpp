/*
 * Reads two node paths from the component's fields and resolves them when it awakes.
 */
#include "floors/robots/robotic_arm_component_get_proxy.h"

#include "engine/anim/animator.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {

const RegisterComponent<RoboticArmComponentGetProxy> kRoboticArmComponentGetProxy;

void RoboticArmComponentGetProxy::Describe(Fields& field) {
  field("ClampAnimator", clampPath_);
  field("ResTrans", resPath_);
}

// RoboticView copies both handles in its constructor, so this must have run by then.
void RoboticArmComponentGetProxy::Awake() {
  ClampAnimator = GetNode().Require<Animator>(clampPath_);
  ResTrans = GetNode().Require(resPath_);
}

}  // namespace millrace
