#include "floors/robots/robotic_arm_rig.h"

#include "engine/scene/node.h"

namespace millrace {
namespace {

// The elbow never straightens beyond this share of the limbs' length, where it would snap.
constexpr float kMaxStretch = 0.97f;
constexpr float kMinSpan = 0.01f;

// The angle between the sides a and b of a triangle.
float CornerAngle(float a, float b, float opposite) {
  const float cosine = (a * a + b * b - opposite * opposite) / (2 * a * b);
  return std::acos(Clamp(cosine, -1.f, 1.f)) * kRadToDeg;
}

}  // namespace

const RegisterComponent<RoboticArmRig> kRoboticArmRig;

void RoboticArmRig::Awake() {
  armPos_ = GetNode().Require("ArmPos");
  coreArm_ = GetNode().Require("CoreArm");
  turret_ = coreArm_->Child(0)->Require("Turret");
  shoulder_ = turret_->Require("Shoulder");
  elbow_ = shoulder_->Require("Elbow");
  rod_ = elbow_->Require("Rod");
  wrist_ = elbow_->Require("Wrist");
  upperArmLength_ = elbow_->LocalPosition().z;
  forearmLength_ = wrist_->LocalPosition().z;
  handLength_ = -wrist_->Require("Grip")->LocalPosition().y;
  LateUpdate();
}

// In local coordinates, which stay true while a build-up squashes the robot.
void RoboticArmRig::LateUpdate() {
  const Vec3 point = armPos_->LocalPosition();
  if (solvedFor_ == point) return;
  solvedFor_ = point;
  Reach((point - coreArm_->LocalPosition()) / coreArm_->LocalScale());
}

void RoboticArmRig::Reach(Vec3 grip) {
  const Vec3 toWrist =
      grip + kUp * handLength_ - turret_->LocalPosition() - shoulder_->LocalPosition();
  const float span = std::max(Length(toWrist), kMinSpan);
  const float forearm = std::max(forearmLength_, span / kMaxStretch - upperArmLength_);

  const float elevation = std::atan2(toWrist.y, Length(Flat(toWrist))) * kRadToDeg;
  const float raise = elevation + CornerAngle(upperArmLength_, span, forearm);
  const float bend = 180 - CornerAngle(upperArmLength_, forearm, span);

  turret_->SetLocalEuler({0, std::atan2(toWrist.x, toWrist.z) * kRadToDeg, 0});
  shoulder_->SetLocalEuler({-raise, 0, 0});
  elbow_->SetLocalEuler({bend, 0, 0});
  wrist_->SetLocalEuler({raise - bend, 0, 0});
  wrist_->SetLocalPosition(kForward * forearm);
  rod_->SetLocalScale({1, 1, forearm});
}

}  // namespace millrace
