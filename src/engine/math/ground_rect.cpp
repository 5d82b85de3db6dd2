#include "engine/math/ground_rect.h"

namespace millrace {
namespace {

Vec3 SideOf(Vec3 forward) { return {forward.z, 0, -forward.x}; }

// Half the rectangle's extent along a flat unit axis.
float ReachAlong(const GroundRect& rect, Vec3 axis) {
  return rect.halfSize.x * std::abs(glm::dot(SideOf(rect.forward), axis)) +
         rect.halfSize.y * std::abs(glm::dot(rect.forward, axis));
}

}  // namespace

GroundRect GroundRect::Of(Vec3 center, Vec3 forward, Vec2 halfSize) {
  forward = Normalized(Flat(forward));
  return {Flat(center), forward == kZero ? kForward : forward, halfSize};
}

// Two convex shapes overlap unless one of their edges' directions separates them.
bool GroundRect::Overlaps(const GroundRect& other) const {
  const Vec3 between = other.center - center;
  for (const Vec3 axis : {forward, SideOf(forward), other.forward, SideOf(other.forward)}) {
    if (std::abs(glm::dot(between, axis)) >= ReachAlong(*this, axis) + ReachAlong(other, axis)) {
      return false;
    }
  }
  return true;
}

}  // namespace millrace
