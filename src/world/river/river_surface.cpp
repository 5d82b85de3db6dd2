/*
 * Converts points between the world and the node's x and z through the node's transform, and tests
 * containment in the node's space, where height is dropped.
 */
#include "world/river/river_surface.h"

#include "engine/scene/node.h"

namespace millrace {

Vec2 RiverSurface::WorldToLocalPointXZ(Vec3 world) const {
  const Vec3 local = GetNode().InverseTransformPoint(world);
  return {local.x, local.z};
}

Vec3 RiverSurface::GetWorldPoint(Vec2 local) const {
  return GetNode().TransformPoint({local.x, riverY_, local.y});
}

bool RiverSurface::ContainsWorldPoint(Vec3 world) const {
  return ContainsLocalPoint(WorldToLocalPointXZ(world));
}

}  // namespace millrace
