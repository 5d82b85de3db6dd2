/*
 * Turns a camera's fields and its node's position and rotation into matrices, view planes, point
 * conversions and rays. The conversions rest on HalfExtentAt, the one place besides Projection
 * where orthographic and perspective differ in size, and go through camera space, where z is the
 * distance ahead. Nothing is cached, so changes to the node, the fields or the screen size count
 * at the next call. Cameras are in the roster only while they run, which is where Main looks.
 */
#include "engine/scene/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/host.h"
#include "engine/core/roster.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {

const RegisterComponent<Camera> kCamera;

// A point is inside when -w <= x <= w in clip space, and likewise for y and z, so w + x and w - x
// must not be negative. Each is a sum or difference of matrix rows; glm indexes columns, hence the
// transpose. The planes are not normalized, so only the sign of a result has meaning.
Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Intersects(const Bounds& box) const {
  const Vec4 center(box.Center(), 1);
  const Vec3 half = box.Size() / 2.f;
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    // The second term is the box's reach towards the plane. For the plane x >= 0, a centre at -1
    // with half size 2 gives 1 and passes; half size 0.5 gives -0.5 and fails.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

Handle<Camera> Camera::Main() {
  for (Camera* camera : Roster<Camera>::Members()) {
    if (camera->GetNode().Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

void Camera::Describe(Fields& field) {
  field("orthographicSize", orthographicSize);
  field("orthographic", orthographic);
  field("fieldOfView", fieldOfView);
  field("nearClip", nearClip);
  field("farClip", farClip);
  field("background", background);
}

void Camera::OnEnable() { Roster<Camera>::Join(this); }
void Camera::OnDisable() { Roster<Camera>::Leave(this); }

float Camera::Aspect() const { return Host::Get().screenSize.x / Host::Get().screenSize.y; }

Vec2 Camera::HalfExtentAt(float depth) const {
  // At depth 10 with a field of view of 60 this is 10 * tan(30°), about 5.77. An orthographic
  // camera ignores the depth, so Projection can pass 0.
  const float height =
      orthographic ? orthographicSize : depth * std::tan(fieldOfView * kDegToRad / 2);
  return {height * Aspect(), height};
}

Mat4 Camera::View() const {
  // The inverse of the node's pose without its scale: glm::translate multiplies on the right, so a
  // point is first moved by the negated position and then turned back.
  return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())),
                        -GetNode().Position());
}

Mat4 Camera::Projection() const {
  if (!orthographic) {
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
  }
  const Vec2 half = HalfExtentAt(0);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (world - GetNode().Position());
  // With half extents (10, 5), a point 5 to the right gives 5 / 10 / 2 + 0.5 = 0.75. In
  // perspective the extent grows with z, so x and y are meaningful only for points in front of the
  // camera.
  return {Vec2(seen) / HalfExtentAt(seen.z) / 2.f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  return WorldToViewport(world) * Vec3(Host::Get().screenSize, 1);
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  // Undoes WorldToViewport: 0.75 becomes 0.5 of the half width, which is 5 when that is 10.
  const Vec3 seen((Vec2(viewport) * 2.f - 1.f) * HalfExtentAt(viewport.z), viewport.z);
  return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  return ViewportToWorld(screen / Vec3(Host::Get().screenSize, 1));
}

Ray Camera::ViewportRay(Vec2 viewport) const {
  const Vec3 origin = ViewportToWorld({viewport, nearClip});
  // Orthographic rays are parallel; perspective rays fan out from the camera's position through
  // the near plane.
  return {origin, orthographic ? GetNode().Forward() : Normalized(origin - GetNode().Position())};
}

Ray Camera::ScreenRay(Vec2 screen) const { return ViewportRay(screen / Host::Get().screenSize); }

}  // namespace millrace
