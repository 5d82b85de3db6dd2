/*
 * Advances the rigid bodies by one fixed step: free bodies gain speed, those with a solid collider
 * go through the contact solver, and the rest coast. The solver works on colliders, so PutIn
 * copies their poses and velocities to it and TakeOut brings the result back to body and node.
 * ReturnToLastStep has to run before each Step, since it clears the strides by which Step tells
 * who has moved.
 */
#include "engine/physics/simulation.h"

#include "engine/core/frame_time.h"
#include "engine/core/roster.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulated_body.h"
#include "engine/scene/node.h"

namespace millrace {

void Simulation::ReturnToLastStep() {
  for (Rigidbody* body : Roster<Rigidbody>::Members()) body->ReturnToLastStep();
}

void Simulation::ShowBetweenSteps(float fraction) {
  for (Rigidbody* body : Roster<Rigidbody>::Members()) body->ShowBetweenSteps(fraction);
}

void Simulation::Step() {
  const auto& bodies = Roster<Rigidbody>::Members();
  if (std::ranges::none_of(bodies, &Rigidbody::IsFree)) return;

  for (Rigidbody* body : bodies) {
    if (body->IsFree()) body->Accelerate(FrameTime::kPhysicsStep);
  }
  SolveContacts();
  for (Rigidbody* body : bodies) {
    // A stride at this point comes from TakeOut in this same step. One left over from an earlier
    // step would keep the body from coasting.
    const bool hasMoved = body->stride_.has_value();
    if (body->IsFree() && !hasMoved) body->Coast(FrameTime::kPhysicsStep);
  }
}

void Simulation::SolveContacts() {
  struct Mover {
    const Collider* collider;
    ColliderShape shape;
    Rigidbody* body;
  };
  std::vector<Mover> movers;
  movers.reserve(Roster<Rigidbody>::Members().size());

  for (Collider* collider : Roster<Collider>::Members()) {
    Rigidbody* body = collider->isTrigger ? nullptr : collider->GetNode().Get<Rigidbody>();
    if (collider->isTrigger || (body && !body->detectCollisions)) {
      // Out of the solver altogether, so nothing bumps into it. Its body, if free, has no mover
      // and coasts.
      collider->body_.reset();
      continue;
    }
    // A kinematic or sleeping body takes part as an immovable solid: others are stopped by it, but
    // it is not pushed.
    if (body && !body->IsFree()) body = nullptr;
    const ColliderShape shape = collider->Shape();
    PutIn(*collider, shape, body);
    if (body) movers.push_back({collider, shape, body});
  }
  if (movers.empty()) return;

  SimulatedBody::SolveAll(FrameTime::kPhysicsStep);
  for (const Mover& mover : movers) TakeOut(*mover.collider, mover.shape, *mover.body);
}

void Simulation::PutIn(Collider& collider, const ColliderShape& shape, const Rigidbody* body) {
  const float mass = body ? body->mass : 0;
  std::unique_ptr<SimulatedBody>& simulated = collider.body_;
  // The counterpart is kept from step to step while it fits. A body of mass 5 that falls asleep
  // needs a new one, of mass 0, and another when it wakes.
  if (!simulated || !simulated->Suits(shape, mass)) {
    simulated = std::make_unique<SimulatedBody>(shape, mass);
  }
  simulated->SetFriction(collider.friction);
  simulated->SetMotion({shape.center, shape.rotation, body ? body->velocity_ : kZero,
                        body ? body->angularVelocity_ : kZero});
}

// The node follows its collider, which may be shifted and turned against it.
void Simulation::TakeOut(const Collider& collider, const ColliderShape& before, Rigidbody& body) {
  const SimulatedBody::Motion after = collider.body_->GetMotion();
  const Quat turn = after.rotation * glm::conjugate(before.rotation);
  const Node& node = body.GetNode();
  body.velocity_ = after.velocity;
  body.angularVelocity_ = after.angularVelocity;
  // The offset from collider to node turns along. With the collider 1 above the node, a quarter
  // turn about z takes the offset (0, -1, 0) to (1, 0, 0).
  body.MoveTo(after.center + turn * (node.Position() - before.center), turn * node.Rotation());
}

}  // namespace millrace
