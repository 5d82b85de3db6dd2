#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

// Bends a robot's joints so that its gripper is on the point "ArmPos": the turret faces the point,
// shoulder and elbow span the distance with the elbow up, and the wrist hangs straight down. For a
// point beyond its reach the forearm slides out.
//
// It sits on the robot's root, and reads the lengths of the limbs from where the joints were
// authored: each along the +z of the one before, and "Grip" below the wrist.
class RoboticArmRig : public Component {
 private:
  void Awake() override;
  void LateUpdate() override;
  // `grip` is in the space of "CoreArm".
  void Reach(Vec3 grip);

  Handle<Node> armPos_;
  Handle<Node> coreArm_;
  Handle<Node> turret_;
  Handle<Node> shoulder_;
  Handle<Node> elbow_;
  Handle<Node> rod_;  // 1 long, from the elbow to the wrist.
  Handle<Node> wrist_;
  float upperArmLength_ = 0;
  float forearmLength_ = 0;
  float handLength_ = 0;
  std::optional<Vec3> solvedFor_;
};

}  // namespace millrace
