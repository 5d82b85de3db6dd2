#include "platform/frame_pacer.h"

#include <thread>

namespace millrace {
namespace {

using Seconds = std::chrono::duration<float>;

constexpr int kFastestRate = 240;
// Just over a thirtieth of a second, so that every other refresh of a 60 Hz screen is not slow.
constexpr float kSlowFrame = 0.034f;
// Enough of both that a few long frames, as when a factory loads, are not taken for slowness.
constexpr int kFramesJudged = 12;
constexpr float kSecondsJudged = 2;

}  // namespace

float FramePacer::WaitForFrame(int framesPerSecond) {
  const int rate = framesPerSecond > 0 ? std::min(framesPerSecond, kFastestRate) : kFastestRate;
  const Seconds period(1 / static_cast<float>(rate));
  // A late frame is not made up for with early ones.
  due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
  std::this_thread::sleep_until(due_);

  const Clock::time_point now = Clock::now();
  const float seconds = Seconds(now - std::exchange(last_, now)).count();
  if (seconds > std::max(kSlowFrame, 1.2f * period.count())) ++slowFrames_;
  ++frames_;
  if (frames_ >= kFramesJudged && Seconds(now - judged_).count() >= kSecondsJudged) {
    slow_ = slowFrames_ > frames_ / 3;
    frames_ = slowFrames_ = 0;
    judged_ = now;
  }
  return seconds;
}

void FramePacer::Restart() { *this = {}; }

}  // namespace millrace
