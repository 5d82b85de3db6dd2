#include "foundation/rect_transform_extensions.h"

#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace millrace {

void RectTransformExtensions::SetDisplayedPos(RectTransform& rect, Vec2 position) {
  rect.SetAnchoredPosition(position);
}

void RectTransformExtensions::SetDisplayedPosFromScreen(RectTransform& rect, Vec2 screen) {
  const Handle<Node> parent = rect.GetNode().Parent();
  const Handle<RectTransform> frame = parent ? parent->Get<RectTransform>() : nullptr;
  if (!frame) return;
  if (const auto local = frame->ScreenToLocal(screen)) SetDisplayedPos(rect, *local);
}

void RectTransformExtensions::SetDisplayedPosFromWorld(RectTransform& rect, Vec3 worldPosition) {
  const Handle<Camera> camera = Canvas::CameraFor(rect.GetNode());
  if (camera) SetDisplayedPosFromScreen(rect, camera->WorldToScreen(worldPosition));
}

}  // namespace millrace
