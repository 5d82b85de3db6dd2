/*
 * Works out the solid that a collider fills in the world from its settings and its node's present
 * pose and scale. Nothing is cached, so queries and physics steps that ask for a shape follow the
 * node at once. A running collider is on the roster, where both find it.
 */
#include "engine/physics/collider.h"

#include "engine/core/roster.h"
#include "engine/physics/simulated_body.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {

const RegisterComponent<BoxCollider> kBoxCollider;
const RegisterComponent<CapsuleCollider> kCapsuleCollider;

Bounds ColliderShape::WorldBounds() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  Vec3 reach{radius};
  // A turned box reaches along a world axis by the sum of its half edges' parts along it: half
  // extents (2, 1, 1) turned 90 degrees about y reach (1, 1, 2).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfExtents[axis];
  return {center - reach, center + reach};
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& field) {
  field("center", center);
  field("isTrigger", isTrigger);
  field("friction", friction);
}

void Collider::OnEnable() { Roster<Collider>::Join(this); }

void Collider::OnDisable() {
  Roster<Collider>::Leave(this);
  body_.reset();
}

void BoxCollider::Describe(Fields& field) {
  field("size", size);
  Collider::Describe(field);
}

ColliderShape BoxCollider::Shape() const {
  const Node& node = GetNode();
  return {node.TransformPoint(center), node.Rotation(), glm::abs(size * node.WorldScale()) / 2.f};
}

void CapsuleCollider::Describe(Fields& field) {
  field("radius", radius);
  field("height", height);
  field("axis", axis);
  Collider::Describe(field);
  field.Check(radius > 0, "the radius must be above 0");
}

ColliderShape CapsuleCollider::Shape() const {
  static const Quat kFromY[] = {Euler(0, 0, 90), kNoRotation, Euler(90, 0, 0)};
  const Node& node = GetNode();
  const int along = static_cast<int>(axis);
  const Vec3 scale = glm::abs(node.WorldScale());
  const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  // The height includes the round ends: height 2 and radius 0.5 leave a half line of 0.5. A
  // capsule lower than it is wide becomes a ball.
  const float halfLine = std::max(height * scale[along] / 2 - worldRadius, 0.f);
  return {node.TransformPoint(center), node.Rotation() * kFromY[along], kUp * halfLine,
          worldRadius};
}

}  // namespace millrace
