#pragma once

#include <chrono>
#include <utility>

namespace millrace {

// Keeps frames from coming faster than the game wants, and notices when they come too slowly.
class FramePacer {
 public:
  // Sleeps until the next frame is due, and gives the seconds since the last one.
  float WaitForFrame(int framesPerSecond);
  // After a pause, which is no part of any frame.
  void Restart();

  // True once each time that a third of the last few seconds' frames were too slow to enjoy.
  bool TakeSlowness() { return std::exchange(slow_, false); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
  Clock::time_point judged_ = last_;  // The two counts are since then.
  int frames_ = 0;
  int slowFrames_ = 0;
  bool slow_ = false;
};

}  // namespace millrace
