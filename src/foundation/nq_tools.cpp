#include "foundation/nq_tools.h"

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

void PlaceAtScreenPoint(Node& node, Vec2 screen) {
  const Handle<Node> parent = node.Parent();
  const Handle<RectTransform> frame = parent ? parent->GetInParents<RectTransform>() : nullptr;
  if (frame) {
    if (const auto local = frame->ScreenToLocal(screen)) {
      node.SetPosition(frame->GetNode().TransformPoint({*local, 0}));
    }
  } else if (const Handle<Camera> camera = Camera::Main()) {
    const float depth = std::abs(camera->GetNode().Position().z - node.Position().z);
    node.SetPosition(camera->ScreenToWorld({screen, depth}));
  }
}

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

void NQTools::SetRectTransformPosition(Node* source, const Node* target) {
  const Handle<RectTransform> rect = target ? target->GetInParents<RectTransform>() : nullptr;
  if (source && rect) PlaceAtScreenPoint(*source, rect->ScreenRect().Center());
}

void NQTools::SetWorldPositionToUI(Node* source, Vec3 worldPosition) {
  const Handle<Camera> camera = Camera::Main();
  if (source && camera) PlaceAtScreenPoint(*source, camera->WorldToScreen(worldPosition));
}

NQTools::AngleRange NQTools::GetAngleRange(float r, float angle, float halfArc, float offset) {
  const float centre = angle + offset / r * kRadToDeg;
  const float half = halfArc / r * kRadToDeg;
  return {WrapDegrees(centre - half), WrapDegrees(centre + half)};
}

}  // namespace millrace
