/*
 * Collects stateless helpers for showing objects, parsing numbers, placing UI nodes, laying out
 * arcs and rows, and loading folders of assets. The placement helpers all lead to
 * SetScreenPositionToUI: a world point or another node is first reduced to a screen pixel, which
 * is then converted into the space of the node being moved.
 */
#include "foundation/nq_tools.h"

#include <numeric>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/ui_pointer.h"
#include "engine/ui/rect_transform.h"
#include "foundation/local_asset_mgr.h"

namespace millrace {
namespace {

constexpr float kGrowSeconds = 0.5f;

// fmod keeps the sign of its argument, so -30 needs the added 360 to become 330. The outer fmod
// brings a positive angle back: 725 gives 5, then 365, then 5.
float WrapDegrees(float angle) { return std::fmod(std::fmod(angle, 360.f) + 360, 360.f); }

}  // namespace

void NQTools::SetExpandActive(Node* object, bool isActive, bool useAnimator) {
  if (!object || object->ActiveSelf() == isActive) return;
  if (isActive && useAnimator) {
    const Vec3 scale = object->LocalScale();
    // The full height is saved above as the tween's target. Flattening comes before SetActive, so
    // the object is not switched on at full size.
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

Handle<Camera> NQTools::ResolveCameraForCanvas(const Canvas* canvas) {
  return canvas ? canvas->GetCamera() : Camera::Main();
}

Vec3 NQTools::ScreenPointToWorldPoint(const Camera* camera, Vec2 screen, float desiredLocalZ) {
  if (!camera) camera = Camera::Main().Get();
  if (!camera) return {screen, desiredLocalZ};
  // The camera takes a depth, not a coordinate: with the camera at z = -10 and a desired z of 0 it
  // is 10.
  return camera->ScreenToWorld({screen, std::abs(camera->GetNode().Position().z - desiredLocalZ)});
}

void NQTools::SetScreenPositionToUI(Node* source, Vec2 screen) {
  if (!source) return;
  const Handle<Node> parent = source->Parent();
  const Handle<RectTransform> frame = parent ? parent->GetInParents<RectTransform>() : nullptr;
  if (frame) {
    // When the pixel has no point on the frame's plane, the node stays where it is.
    if (const auto local = frame->ScreenToLocal(screen)) {
      source->SetPosition(frame->GetNode().TransformPoint({*local, 0}));
    }
  } else {
    const Handle<Camera> camera = ResolveCameraForCanvas(Canvas::Of(*source).Get());
    // Without a RectTransform above it, the node keeps its own z as the depth to aim for.
    source->SetPosition(ScreenPointToWorldPoint(camera.Get(), screen, source->Position().z));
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
  // An arc length divided by the radius is an angle in radians, so `r` must not be zero. With r =
  // 10, angle = 10, no offset and a halfArc of 3.14, the half angle is about 18 degrees and the
  // range runs from 352 to 28.
  const float centre = angle + offset / r * kRadToDeg;
  const float half = halfArc / r * kRadToDeg;
  return {WrapDegrees(centre - half), WrapDegrees(centre + half)};
}

std::vector<float> NQTools::GetPosXList(std::span<const float> sizes, float range, float centre,
                                        float minGap, float maxGap) {
  const float total = std::accumulate(sizes.begin(), sizes.end(), 0.f);
  const float gaps = static_cast<float>(sizes.size()) - 1;
  // Three items of size 2 in a range of 10 leave 4 for two gaps, so each gap is 2 if the limits
  // allow it. Round centre 0 the row starts at -5 and the centres are -4, 0 and 4. The minimum gap
  // wins over the range, so a crowded row grows wider than it. One item or none has no gap.
  const float gap = gaps > 0 ? Clamp((range - total) / gaps, minGap, maxGap) : 0;
  float left = centre - (total + gap * gaps) / 2;
  std::vector<float> centres;
  for (const float size : sizes) {
    centres.push_back(left + size / 2);
    left += size + gap;
  }
  return centres;
}

std::vector<float> NQTools::GetPosXList(int count, float range, float centre, float minGap,
                                        float maxGap) {
  // Items of size zero make the gaps fill the whole range; a negative count gives an empty list.
  return GetPosXList(std::vector<float>(std::max(count, 0)), range, centre, minGap, maxGap);
}

template <class T>
std::vector<const T*> NQTools::LoadFromResources(std::string_view folder) {
  std::vector<const T*> found;
  for (const std::filesystem::path file : Resources::List(folder)) {
    const T* asset = LocalAssetMgr::Instance().Load_Asset<T>(file.parent_path().generic_string(),
                                                             file.stem().string());
    // Files that differ only in extension share a stem and can resolve to the same asset, which is
    // listed once.
    if (asset && std::ranges::count(found, asset) == 0) found.push_back(asset);
  }
  return found;
}

template std::vector<const Node*> NQTools::LoadFromResources(std::string_view);
template std::vector<const AudioClip*> NQTools::LoadFromResources(std::string_view);

}  // namespace millrace
