/*
 * Starts a frame: clamps its length, then moves both clocks on.
 */
#include "engine/core/frame_time.h"

#include <algorithm>

namespace millrace {

void FrameTime::Advance(float seconds) {
  FrameTime& time = Get();
  time.unscaledDelta_ = std::clamp(seconds, 0.f, kMaxDelta);
  // Must be latched before Delta() reads it below.
  time.frameScale_ = time.scale_;
  time.unscaledNow_ += UnscaledDelta();
  time.now_ += Delta();
  ++time.count_;
}

}  // namespace millrace
