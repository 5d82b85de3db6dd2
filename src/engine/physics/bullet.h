#pragma once

// Between our types and Bullet's. For the .cpp files of this folder only.

#include <btBulletCollisionCommon.h>

#include "engine/physics/collider.h"

namespace millrace {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline btTransform BulletPose(const ColliderShape& shape) {
  return btTransform(ToBullet(shape.rotation), ToBullet(shape.center));
}
inline btCapsuleShape BulletCapsule(const ColliderShape& shape) {
  return btCapsuleShape(shape.radius, 2 * shape.halfExtents.y);
}

}  // namespace millrace
