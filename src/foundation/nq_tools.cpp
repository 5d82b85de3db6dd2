#include "foundation/nq_tools.h"

#include <numeric>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_pointer.h"

namespace millrace {
namespace {

constexpr float kGrowSeconds = 0.5f;

float WrapDegrees(float angle) { return std::fmod(std::fmod(angle, 360.f) + 360, 360.f); }

}  // namespace

void NQTools::SetExpandActive(Node* object, bool isActive, bool useAnimator) {
  if (!object || object->ActiveSelf() == isActive) return;
  if (isActive && useAnimator) {
    const Vec3 scale = object->LocalScale();
    object->SetLocalScale(WithY(scale, 0));
    tween::Scale(object, Axis::Y, scale.y, kGrowSeconds).SetEase(Ease::OutBack);
  }
  object->SetActive(isActive);
}

std::optional<double> NQTools::TryDoubleParse(std::string_view text) {
  const std::optional<double> value = ParseDouble(text);
  if (!value) Log::Error("{} Error:not a finite number", text);
  return value;
}

bool NQTools::IsPointerOverUI() {
  return std::ranges::any_of(UiPointer::RaycastAll(Input::PointerPosition()),
                             [](const UiHit& hit) { return hit.node->GetLayer() == Layer::UI; });
}

void NQTools::SetScreenPositionToUI(Node* source, Vec2 screen) {
  if (!source) return;
  const Handle<Node> parent = source->Parent();
  const Handle<RectTransform> frame = parent ? parent->GetInParents<RectTransform>() : nullptr;
  if (frame) {
    if (const auto local = frame->ScreenToLocal(screen)) {
      source->SetPosition(frame->GetNode().TransformPoint({*local, 0}));
    }
  } else if (const Handle<Camera> camera = Camera::Main()) {
    const float depth = std::abs(camera->GetNode().Position().z - source->Position().z);
    source->SetPosition(camera->ScreenToWorld({screen, depth}));
  }
}

void NQTools::SetRectTransformPosition(Node* source, const Node* target) {
  const Handle<RectTransform> rect = target ? target->GetInParents<RectTransform>() : nullptr;
  if (rect) SetScreenPositionToUI(source, rect->ScreenRect().Center());
}

void NQTools::SetWorldPositionToUI(Node* source, Vec3 worldPosition) {
  const Handle<Camera> camera = Camera::Main();
  if (camera) SetScreenPositionToUI(source, camera->WorldToScreen(worldPosition));
}

NQTools::AngleRange NQTools::GetAngleRange(float r, float angle, float halfArc, float offset) {
  const float centre = angle + offset / r * kRadToDeg;
  const float half = halfArc / r * kRadToDeg;
  return {WrapDegrees(centre - half), WrapDegrees(centre + half)};
}

std::vector<float> NQTools::GetPosXList(std::span<const float> sizes, float range, float centre,
                                        float minGap, float maxGap) {
  const float total = std::accumulate(sizes.begin(), sizes.end(), 0.f);
  const float gaps = static_cast<float>(sizes.size()) - 1;
  const float gap = gaps > 0 ? Clamp((range - total) / gaps, minGap, maxGap) : 0;
  float left = centre - (total + gap * gaps) / 2;
  std::vector<float> centres;
  for (const float size : sizes) {
    centres.push_back(left + size / 2);
    left += size + gap;
  }
  return centres;
}

}  // namespace millrace
