/*
 * Scrolls a model's texture by setting its offset anew each frame.
 */
#include "world/ground/uv_scroll.h"

#include "engine/core/frame_time.h"
#include "engine/render/model.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {

const RegisterComponent<UVscroll> kUVscroll;

void UVscroll::Describe(Fields& field) {
  field("scrollSpeedX", scrollSpeedX);
  field("scrollSpeedY", scrollSpeedY);
}

void UVscroll::Start() { rend_ = GetNode().Require<Model>(); }

void UVscroll::Update() {
  if (!rend_) return;
  // Taken from the clock and not summed up, so a slow frame loses no distance: at 0.5 a second,
  // time 4 gives an offset of 2.
  rend_->SetTextureOffset(Vec2(scrollSpeedX, scrollSpeedY) * static_cast<float>(FrameTime::Now()));
}

}  // namespace millrace
