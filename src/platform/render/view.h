#pragma once

#include "engine/scene/camera.h"

namespace millrace {

// Where one pass looks from: a camera, the sun, or a window of the interface.
struct View {
  View(const Mat4& view, const Mat4& projection)
      : viewProjection(projection * view),
        frustum(viewProjection),
        rotation(RotationOf(view)),
        orthographic(projection[2][3] == 0) {}

  Vec3 Forward() const { return rotation * kForward; }

  Mat4 viewProjection;
  Frustum frustum;
  Quat rotation;
  bool orthographic;

 private:
  static Quat RotationOf(const Mat4& view) {
    const Mat4 pose = glm::inverse(view);
    return LookRotation(glm::normalize(Vec3(pose[2])), glm::normalize(Vec3(pose[1])));
  }
};

}  // namespace millrace
