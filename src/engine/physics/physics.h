#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace millrace {

struct RaycastHit {
  Handle<Collider> collider;
  Vec3 point = kZero;
  float distance = 0;
};

// Questions about the running colliders, triggers included. The answers follow the nodes at once,
// with no physics step in between.
class Physics {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  // The nearest hit. A collider that the ray starts in is not hit.
  static std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = kAllLayers,
                                           float maxDistance = kUnlimited);
  // Nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers = kAllLayers,
                                            float maxDistance = kUnlimited);

  // Fills `hits` with colliders that touch the box, as many as fit, and gives their number.
  static int OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers,
                        std::span<Handle<Collider>> hits);
};

}  // namespace millrace
