/*
 * Tells whether a point is in the river and where the nearest bank is. Enabling an outline puts it
 * on the roster and makes it the active one; FindNearest prefers that one and otherwise compares
 * the roster's outlines. Points are tested in the node's space, or against a copy of the outline
 * moved to the world.
 */
#include "world/river/river_collider_shape_cache_mono.h"

#include <limits>

#include "engine/core/roster.h"
#include "engine/resources/fields.h"

namespace millrace {
namespace {

struct ActiveRiverShape {
  Handle<RiverColliderShapeCacheMono> shape;
};

}  // namespace

const RegisterComponent<RiverColliderShapeCacheMono> kRiverColliderShapeCacheMono;

void RiverColliderShapeCacheMono::Describe(Fields& field) {
  field("localEdgePointList", outline_.points);
  field("closeLine", outline_.closed);
  field("riverY", riverY_);
}

void RiverColliderShapeCacheMono::OnEnable() {
  Roster<RiverColliderShapeCacheMono>::Join(this);
  Global<ActiveRiverShape>().shape = this;
}

void RiverColliderShapeCacheMono::OnDisable() {
  Roster<RiverColliderShapeCacheMono>::Leave(this);
  // An outline that a later one has replaced must not clear that later one when it goes. No
  // earlier outline takes over here; FindNearest then falls back on the roster.
  if (ActiveCache() == this) Global<ActiveRiverShape>().shape = nullptr;
}

RiverColliderShapeCacheMono* RiverColliderShapeCacheMono::ActiveCache() {
  const auto* active = FindGlobal<ActiveRiverShape>();
  return active ? active->shape.Get() : nullptr;
}

RiverColliderShapeCacheMono* RiverColliderShapeCacheMono::FindNearest(Vec3 world) {
  RiverColliderShapeCacheMono* active = ActiveCache();
  if (active && active->IsValidRiverShape()) return active;

  RiverColliderShapeCacheMono* nearest = nullptr;
  float nearestSqr = std::numeric_limits<float>::max();
  for (RiverColliderShapeCacheMono* shape : Roster<RiverColliderShapeCacheMono>::Members()) {
    if (!shape->IsValidRiverShape()) continue;
    // A valid shape has at least two points, so the evaluation has a value. For a point in the
    // river, the closest point is its own spot on the water plane, which leaves only the height
    // between them.
    const float distanceSqr = SqrDistance(shape->TryEvaluateWorldPointFast(world)->closest, world);
    if (distanceSqr >= nearestSqr) continue;
    nearest = shape;
    nearestSqr = distanceSqr;
  }
  return nearest;
}

auto RiverColliderShapeCacheMono::TryEvaluateLocalPointFast(Vec2 local) const
    -> std::optional<Evaluation<Vec2>> {
  if (!HasValidLine()) return std::nullopt;
  const bool isInside = ContainsLocalPoint(local);
  return Evaluation<Vec2>{isInside, isInside ? local : outline_.ClosestEdgePoint(local)};
}

auto RiverColliderShapeCacheMono::TryEvaluateWorldPointFast(Vec3 world) const
    -> std::optional<Evaluation<Vec3>> {
  const auto local = TryEvaluateLocalPointFast(WorldToLocalPointXZ(world));
  if (!local) return std::nullopt;
  return Evaluation<Vec3>{local->isInside, GetWorldPoint(local->closest)};
}

std::optional<Vec3> RiverColliderShapeCacheMono::TryGetClosestWorldPoint(Vec3 world) const {
  if (!HasValidLine()) return std::nullopt;
  const Vec2 onBank = WorldOutline().ClosestEdgePoint({world.x, world.z});
  return Vec3(onBank.x, riverY_, onBank.y);
}

RiverPolygon RiverColliderShapeCacheMono::WorldOutline() const {
  // Works on a copy, so the outline itself stays in local space and the copy keeps its closed
  // flag. Each call converts all the points again.
  RiverPolygon outline = outline_;
  for (Vec2& point : outline.points) {
    const Vec3 world = GetWorldPoint(point);
    point = {world.x, world.z};
  }
  return outline;
}

}  // namespace millrace
