#pragma once

#include <cstdint>

#include "engine/core/global.h"

namespace millrace {

// The clock of the frames, in seconds. It stands still between frames and while the game has no
// focus; for the time of day see Host.
class FrameTime {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kMaxDelta = 1.f / 3;

  static float Delta() { return Get().unscaledDelta_ * Get().frameScale_; }
  static float UnscaledDelta() { return Get().unscaledDelta_; }
  static double Now() { return Get().now_; }
  static double UnscaledNow() { return Get().unscaledNow_; }
  static std::int64_t Count() { return Get().count_; }

  static float Scale() { return Get().scale_; }
  // Takes effect with the next frame.
  static void SetScale(float scale) { Get().scale_ = scale; }

  // Begins a frame that lasts `seconds`, at most kMaxDelta.
  static void Advance(float seconds);

 private:
  static FrameTime& Get() { return Global<FrameTime>(); }

  float unscaledDelta_ = 0;
  float scale_ = 1;
  float frameScale_ = 1;
  double now_ = 0;
  double unscaledNow_ = 0;
  std::int64_t count_ = 0;
};

// Adds `seconds` to `timer`. True, and the timer starts again from 0, once it has reached
// `interval`: called every frame, it says when to act again.
inline bool TickTimer(float& timer, float interval, float seconds = FrameTime::Delta()) {
  if ((timer += seconds) < interval) return false;
  timer = 0;
  return true;
}

}  // namespace millrace
