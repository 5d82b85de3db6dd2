#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace millrace {

// A collider's counterpart in the contact solver, for as long as this object lives. It keeps no
// state of its own: pose and velocities are put in before each step and read back afterwards.
class SimulatedBody {
 public:
  struct Motion {
    Vec3 center = kZero;
    Quat rotation = kNoRotation;
    Vec3 velocity = kZero;
    Vec3 angularVelocity = kZero;
  };

  // A mass of 0 makes it immovable.
  SimulatedBody(const ColliderShape& shape, float mass);
  ~SimulatedBody();

  // Whether it was made for a shape of this size, and this mass.
  bool Suits(const ColliderShape& shape, float mass) const;
  void SetFriction(float friction);
  void SetMotion(const Motion& motion);
  Motion GetMotion() const;

  // Moves all bodies by their velocities, and keeps them out of each other. There is no gravity.
  static void SolveAll(float seconds);

 private:
  struct Parts;

  Vec3 halfExtents_;
  float radius_;
  float mass_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace millrace
