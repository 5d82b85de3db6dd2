#pragma once

namespace millrace {

class Collider;
class Rigidbody;
struct ColliderShape;

// The physics steps of a frame. Only bodies that can touch something go through the contact solver,
// and while none can, the colliders of the scene cost nothing.
class Simulation {
 public:
  // Before each step and its callbacks: undoes ShowBetweenSteps.
  static void ReturnToLastStep();
  static void Step();
  // Puts each body's node that share of the way along its last move, so that it is seen to glide.
  static void ShowBetweenSteps(float fraction);

 private:
  static void SolveContacts();
  static void PutIn(Collider& collider, const ColliderShape& shape, const Rigidbody* body);
  static void TakeOut(const Collider& collider, const ColliderShape& before, Rigidbody& body);
};

}  // namespace millrace
