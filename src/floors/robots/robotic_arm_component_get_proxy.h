#pragma once

#include <string>

#include "engine/scene/component.h"

namespace millrace {

class Animator;

// Tells a RoboticView where the gripper and the held model are among an arm's joints.
class RoboticArmComponentGetProxy : public Component {
 public:
  void Describe(Fields& field) override;

  Handle<Animator> ClampAnimator;
  Handle<Node> ResTrans;

 private:
  void Awake() override;

  std::string clampPath_;
  std::string resPath_;
};

}  // namespace millrace
