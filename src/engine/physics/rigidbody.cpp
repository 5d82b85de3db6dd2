/*
 * Holds a body's velocities and moves its node. Forces gather until Accelerate turns them into
 * velocity; then Coast, or the simulation with the solver's result, calls MoveTo, which notes the
 * move as a stride. ShowBetweenSteps slides the node along that stride, and ReturnToLastStep must
 * end it before the next step.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/roster.h"
#include "engine/physics/physics.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {

const RegisterComponent<Rigidbody> kRigidbody;

void Rigidbody::Describe(Fields& field) {
  field("mass", mass);
  field("drag", drag);
  field("angularDrag", angularDrag);
  field("useGravity", useGravity);
  field("isKinematic", isKinematic);
  field("detectCollisions", detectCollisions);
  field.Check(mass > 0, "the mass must be above 0");
}

void Rigidbody::OnEnable() { Roster<Rigidbody>::Join(this); }

void Rigidbody::OnDisable() {
  Roster<Rigidbody>::Leave(this);
  acceleration_ = kZero;
  stride_.reset();
}

void Rigidbody::AddForce(Vec3 amount, ForceMode mode) {
  if (isKinematic) return;
  WakeUp();
  if (mode == ForceMode::VelocityChange) {
    velocity_ += amount;
  } else {
    acceleration_ += mode == ForceMode::Force ? amount / mass : amount;
  }
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  velocity_ = velocity;
  if (velocity != kZero) WakeUp();
}

void Rigidbody::Sleep() {
  velocity_ = angularVelocity_ = acceleration_ = kZero;
  sleeping_ = true;
}

void Rigidbody::Accelerate(float seconds) {
  if (useGravity) acceleration_ += Physics::kGravity;
  // Emptied as it is used, so a force acts for one step and must be added again to go on pushing.
  velocity_ += std::exchange(acceleration_, kZero) * seconds;
  // The clamp keeps a strong drag from turning the body back: it stops it at most.
  velocity_ *= Clamp01(1 - drag * seconds);
  angularVelocity_ *= Clamp01(1 - angularDrag * seconds);
}

void Rigidbody::Coast(float seconds) {
  const float degrees = Length(angularVelocity_) * seconds * kRadToDeg;
  const Quat turn = degrees > 0 ? AngleAxis(degrees, angularVelocity_) : kNoRotation;
  MoveTo(GetNode().Position() + velocity_ * seconds, turn * GetNode().Rotation());
}

void Rigidbody::MoveTo(Vec3 position, Quat rotation) {
  Node& node = GetNode();
  const Vec3 from = node.Position();
  node.SetPose(position, rotation);
  // The position is read back because ShowBetweenSteps compares it exactly, and the node may
  // return a slightly different value than it was given.
  stride_ = {from, position, node.Position()};
}

void Rigidbody::ShowBetweenSteps(float fraction) {
  if (!stride_) return;
  Node& node = GetNode();
  const bool wasPlaced = node.Position() != stride_->shown;
  // Whoever placed the node in the meantime wins: it stays there, and the stride is dropped.
  if (wasPlaced || !IsFree()) return stride_.reset();
  node.SetPosition(Lerp(stride_->from, stride_->to, fraction));
  stride_->shown = node.Position();
}

void Rigidbody::ReturnToLastStep() {
  ShowBetweenSteps(1);
  stride_.reset();
}

}  // namespace millrace
