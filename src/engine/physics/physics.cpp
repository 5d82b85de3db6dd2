/*
 * Answers rays and overlap questions by going through the roster of running colliders and asking
 * each one on a wanted layer for its present shape. A ray is first cut against a turned box, which
 * settles box colliders and gives capsules a short stretch for Bullet to test exactly. Overlaps
 * compare the gap between two cores with the sum of their radii. No state is kept between calls.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/roster.h"
#include "engine/physics/bullet.h"
#include "engine/scene/node.h"

namespace millrace {
namespace {

bool IsOn(LayerMask layers, const Collider& collider) {
  return layers & MaskOf(collider.GetNode().GetLayer());
}

// Distances along a ray; `enter` is negative when it starts inside.
struct Passage {
  float enter = -Physics::kUnlimited;
  float leave = Physics::kUnlimited;
};

// Through the box that just holds the shape.
std::optional<Passage> FindPassage(const Ray& ray, const ColliderShape& shape) {
  // The ray is brought into the shape's own frame, where the box is level. Turning and shifting
  // keep lengths, so the distances found there hold in the world.
  const Quat toLocal = glm::conjugate(shape.rotation);
  const Vec3 origin = toLocal * (ray.origin - shape.center);
  const Vec3 direction = toLocal * ray.direction;
  Passage passage;
  for (int axis = 0; axis < 3; ++axis) {
    const float reach = shape.halfExtents[axis] + shape.radius;
    // A ray along this pair of faces never crosses them: it is between them all the way, or
    // misses. It also must not reach the division below.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > reach) return std::nullopt;
      continue;
    }
    const float low = (-reach - origin[axis]) / direction[axis];
    const float high = (reach - origin[axis]) / direction[axis];
    // The ray is inside while it is between all three pairs of faces, so the last entry and the
    // first exit count. From z = -5 towards +z, a reach of 1 gives 4 and 6.
    passage.enter = std::max(passage.enter, std::min(low, high));
    passage.leave = std::min(passage.leave, std::max(low, high));
  }
  if (passage.enter > passage.leave || passage.leave < 0) return std::nullopt;
  return passage;
}

std::optional<float> HitDistance(const Ray& ray, const ColliderShape& shape) {
  const std::optional<Passage> passage = FindPassage(ray, shape);
  if (!passage) return std::nullopt;
  if (!shape.IsCapsule()) return passage->enter < 0 ? std::nullopt : std::optional(passage->enter);

  // The box can touch the capsule where the ray enters, so the test starts a radius earlier, but
  // not behind the ray's origin.
  const float start = std::max(passage->enter - shape.radius, 0.f);
  const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.At(start)));
  const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.At(passage->leave)));
  const btCapsuleShape capsule = BulletCapsule(shape);
  btCollisionObject object;
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &object, &capsule, BulletPose(shape), result);
  if (!result.hasHit()) return std::nullopt;
  // Bullet gives a share of the tested stretch: 0.25 between 4 and 8 is a distance of 5.
  return Lerp(start, passage->leave, result.m_closestHitFraction);
}

// A capsule is a box without thickness that reaches out by its radius.
bool Touch(const ColliderShape& a, const ColliderShape& b) {
  const float reach = a.radius + b.radius;
  // Balls round both shapes that do not meet spare the costlier test.
  if (Distance(a.center, b.center) > Length(a.halfExtents) + Length(b.halfExtents) + reach) {
    return false;
  }
  btBoxShape coreA(ToBullet(a.halfExtents));
  btBoxShape coreB(ToBullet(b.halfExtents));
  // Bullet's margin would count as extra size; the radii are added in the comparison at the end.
  coreA.setMargin(0);
  coreB.setMargin(0);
  btGjkEpaSolver2::sResults gap;
  const bool apart = btGjkEpaSolver2::Distance(&coreA, BulletPose(a), &coreB, BulletPose(b),
                                               ToBullet(b.center - a.center), gap);
  // No distance is found when the cores themselves meet. Otherwise two capsules of radius 0.5
  // touch while their lines are at most 1 apart.
  return !apart || gap.distance <= reach;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, layers, maxDistance);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, LayerMask layers, float maxDistance) {
  std::vector<RaycastHit> hits;
  for (Collider* collider : Roster<Collider>::Members()) {
    if (!IsOn(layers, *collider)) continue;
    const std::optional<float> distance = HitDistance(ray, collider->Shape());
    if (distance && *distance <= maxDistance) {
      hits.push_back({collider, ray.At(*distance), *distance});
    }
  }
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

int Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers,
                        std::span<Handle<Collider>> hits) {
  const ColliderShape box{center, rotation, halfExtents};
  int count = 0;
  for (Collider* collider : Roster<Collider>::Members()) {
    // The hits come in roster order, not by nearness, so a short span may leave out the closest.
    if (count == std::ssize(hits)) break;
    if (IsOn(layers, *collider) && Touch(box, collider->Shape())) hits[count++] = collider;
  }
  return count;
}

}  // namespace millrace
