/*
 * Enabled components join a shared Roster, and Sidestep weighs its own node against the others
 * there. Each neighbour adds a signed push, positive to the right, and the sum becomes a sideways
 * vector, or kZero if the pushes cancel or there is no ground on that side.
 */
#include "engine/nav/local_avoidance.h"

#include "engine/core/roster.h"
#include "engine/nav/nav_mesh.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {
namespace {

constexpr float kSightInRadii = 6;
constexpr float kEagerness = 4;
// Someone straight ahead is passed on the right, so that two who meet choose opposite sides.
constexpr float kStraightAhead = 0.02f;
// It steps aside only if there is walkable ground this far to that side.
constexpr float kRoomNeeded = 0.3f;

}  // namespace

const RegisterComponent<LocalAvoidance> kLocalAvoidance;

void LocalAvoidance::Describe(Fields& field) {
  field("priority", priority);
  field("maxNeighbours", maxNeighbours);
}

void LocalAvoidance::OnEnable() { Roster<LocalAvoidance>::Join(this); }

void LocalAvoidance::OnDisable() {
  Roster<LocalAvoidance>::Leave(this);
  neighbourCount_ = 0;
}

Vec3 LocalAvoidance::Sidestep(Vec3 heading, float radius) {
  const Vec3 position = GetNode().Position();
  // `heading` has to be flat and of unit length for the dot products below to be distances.
  const Vec3 right = glm::cross(kUp, heading);
  const float sight = kSightInRadii * radius;
  const float clearance = 2 * radius;

  float rightward = 0;
  neighbourCount_ = 0;
  for (const LocalAvoidance* other : Roster<LocalAvoidance>::Members()) {
    // Neighbours count in roster order, not by nearness.
    if (neighbourCount_ >= maxNeighbours) break;
    const Vec3 offset = other->GetNode().Position() - position;
    const float ahead = glm::dot(offset, heading);
    const float aside = glm::dot(offset, right);
    if (other == this || ahead < -radius || ahead >= sight || std::abs(aside) >= clearance)
      continue;

    ++neighbourCount_;
    // Fades to 0 at the edge of sight and clearance. With radius 0.5, someone 1.5 ahead and 0.5
    // aside gives 0.5 * 0.5 = 0.25.
    const float urgency = (1 - std::abs(aside) / clearance) * (1 - std::abs(ahead) / sight);
    // Equal priorities give 1; a neighbour one lower gives 0 and causes no push.
    const float duty = 1 + other->priority - priority;
    rightward += (aside > kStraightAhead ? -1.f : 1.f) * urgency * duty * kEagerness;
  }
  if (rightward == 0) return kZero;

  const Vec3 foothold = position + right * std::copysign(kRoomNeeded, rightward);
  if (!NavMesh::Nearest(foothold, kRoomNeeded / 2)) return kZero;
  return right * Clamp(rightward, -1.f, 1.f);
}

}  // namespace millrace
