#pragma once

#include <memory>

#include "engine/math/axis.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

class SimulatedBody;

// A collider's solid as it stands in the world: a box, or a capsule, which is a line along its
// own y axis with a radius round it.
struct ColliderShape {
  bool IsCapsule() const { return radius > 0; }
  Bounds WorldBounds() const;

  Vec3 center = kZero;
  Quat rotation = kNoRotation;
  Vec3 halfExtents = kZero;
  float radius = 0;
};

// A solid on a node. While it runs, rays and overlap tests find it wherever its node is now, and
// rigid bodies bump into it unless it is a trigger. It moves with a Rigidbody on the same node.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  virtual ColliderShape Shape() const = 0;
  Bounds WorldBounds() const { return Shape().WorldBounds(); }

  void Describe(Fields& field) override;

  Vec3 center = kZero;
  bool isTrigger = false;
  float friction = 0.6f;  // A contact has the lower friction of its two sides, and never bounces.

 private:
  friend class Simulation;

  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<SimulatedBody> body_;
};

class BoxCollider : public Collider {
 public:
  ColliderShape Shape() const override;
  void Describe(Fields& field) override;

  Vec3 size = kOne;
};

class CapsuleCollider : public Collider {
 public:
  ColliderShape Shape() const override;
  void Describe(Fields& field) override;

  float radius = 0.5f;
  float height = 2;  // From tip to tip.
  Axis axis = Axis::Y;
};

}  // namespace millrace
