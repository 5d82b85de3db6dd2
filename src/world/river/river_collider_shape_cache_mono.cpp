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

void RiverColliderShapeCacheMono::OnDisable() { Roster<RiverColliderShapeCacheMono>::Leave(this); }

RiverColliderShapeCacheMono* RiverColliderShapeCacheMono::FindNearest(Vec3 world) {
  RiverColliderShapeCacheMono* active = Global<ActiveRiverShape>().shape;
  if (active && active->IsValidRiverShape()) return active;

  RiverColliderShapeCacheMono* nearest = nullptr;
  float nearestSqr = std::numeric_limits<float>::max();
  for (RiverColliderShapeCacheMono* shape : Roster<RiverColliderShapeCacheMono>::Members()) {
    if (!shape->IsValidRiverShape()) continue;
    const Vec2 local = shape->ClampLocalPoint(shape->WorldToLocalPointXZ(world));
    const float distanceSqr = SqrDistance(shape->GetWorldPoint(local), world);
    if (distanceSqr >= nearestSqr) continue;
    nearest = shape;
    nearestSqr = distanceSqr;
  }
  return nearest;
}

Vec2 RiverColliderShapeCacheMono::ClampLocalPoint(Vec2 local) const {
  return outline_.Contains(local) ? local : outline_.ClosestEdgePoint(local);
}

Vec2 RiverColliderShapeCacheMono::GetLocalPointAcross(float localZ, float share) const {
  const Rect box = outline_.Bounds();
  const float z = Clamp(localZ, box.min.y, box.max.y);
  const Vec2 range = outline_.XRangeAt(z).value_or(Vec2(box.min.x, box.max.x));
  return {Lerp(range[0], range[1], share), z};
}

}  // namespace millrace
