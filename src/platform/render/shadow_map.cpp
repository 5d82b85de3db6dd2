#include "platform/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

namespace millrace {
namespace {

// The heights between which things receive shadows, and how far toward the sun they may be cast.
constexpr float kLowest = -3;
constexpr float kHighest = 5;
constexpr float kCasterReach = 20;
// The extent changes in steps, so that texels keep their size while the camera only moves.
constexpr float kExtentStep = 2;
constexpr float kMaxExtent = 200;
// Half the width of a soft shadow's edge, in world units.
constexpr float kPenumbra = 0.035f;

// The corners of what the camera sees between the two heights, in the sun's space.
Bounds SeenRegion(const View& camera, const Mat4& sunView) {
  const Mat4 toWorld = glm::inverse(camera.viewProjection);
  const auto unproject = [&](Vec2 corner, float depth) {
    const Vec4 point = toWorld * Vec4(corner, depth, 1);
    return Vec3(point) / point.w;
  };
  std::optional<Bounds> region;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    const Vec3 near = unproject(corner, -1);
    const Vec3 far = unproject(corner, 1);
    for (const float height : {kLowest, kHighest}) {
      const Vec3 point =
          TransformPoint(sunView, Lerp(near, far, InverseLerp(near.y, far.y, height)));
      if (!region) region = {point, point};
      region->Include(point);
    }
  }
  return *region;
}

}  // namespace

ShadowMap::ShadowMap(int size) : size_(size) {
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  SetTextureSampling(GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

View ShadowMap::Begin(const View& camera, Vec3 toSun) {
  // Turned so that the map's long side lies along the screen's.
  const Vec3 screenUp = Normalized(Flat(camera.rotation * kUp + camera.Forward()));
  const Mat4 view = glm::mat4_cast(glm::conjugate(LookRotation(-toSun, screenUp)));
  const Bounds region = SeenRegion(camera, view);

  extent_ =
      glm::min((glm::ceil(Vec2(region.Size()) / kExtentStep) + 0.5f) * kExtentStep, kMaxExtent);
  // Moving by whole texels keeps the edges of shadows from crawling.
  const Vec2 texel = extent_ / static_cast<float>(size_);
  const Vec2 low = glm::round((Vec2(region.Center()) - extent_ / 2.f) / texel) * texel;
  const Vec2 high = low + extent_;
  const Mat4 projection =
      glm::orthoLH_NO(low.x, high.x, low.y, high.y, region.min.z - kCasterReach, region.max.z);
  worldToMap_ = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * projection * view;

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
  return {view, projection};
}

void ShadowMap::Feed(const GlProgram& program, bool soft) const {
  const Vec2 texel = extent_ / static_cast<float>(size_);
  const Vec2 reach = soft ? glm::max(Vec2(kPenumbra), texel * 0.6f) : Vec2(0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, depth_);
  program.Set("uWorldToShadow", worldToMap_);
  program.Set("uShadowReach", reach / extent_);
  // A surface is lifted clear of every texel that its samples touch, or it would shade itself.
  program.Set("uShadowLift", glm::length(reach + texel * 0.8f));
}

}  // namespace millrace
