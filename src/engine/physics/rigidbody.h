#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

enum class ForceMode { Force, Acceleration, VelocityChange };

// Lets the physics steps move its node. The node's pose is the body's pose: set it to put the body
// somewhere else. Without a running collider on the node it passes through everything.
class Rigidbody : public Component {
 public:
  // Forces and accelerations act during the next step, a velocity change at once. Wakes the body;
  // ignored while it is kinematic.
  void AddForce(Vec3 amount, ForceMode mode = ForceMode::Force);

  Vec3 Velocity() const { return velocity_; }
  // Wakes the body, unless the value is zero.
  void SetVelocity(Vec3 velocity);

  // Stops it, and it lies still until woken or pushed by one of the calls above.
  void Sleep();
  void WakeUp() { sleeping_ = false; }

  void Describe(Fields& field) override;

  float mass = 1;
  float drag = 0;  // The share of its velocity that it loses in a second.
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;  // Moved only through its node.
  bool detectCollisions = true;

 private:
  friend class Simulation;

  void OnEnable() override;
  void OnDisable() override;

  bool IsFree() const { return IsRunning() && !isKinematic && !sleeping_; }
  void Accelerate(float seconds);
  // Moves on with nothing in the way.
  void Coast(float seconds);
  void MoveTo(Vec3 position, Quat rotation);
  void ShowBetweenSteps(float fraction);
  void ReturnToLastStep();

  Vec3 velocity_ = kZero;
  Vec3 angularVelocity_ = kZero;  // Radians a second, about world axes.
  Vec3 acceleration_ = kZero;
  bool sleeping_ = false;

  // Frames and steps do not keep time, so between steps the node is shown part of the way along
  // its last move. All are world positions.
  struct Stride {
    Vec3 from;
    Vec3 to;
    Vec3 shown;
  };
  std::optional<Stride> stride_;
};

}  // namespace millrace
