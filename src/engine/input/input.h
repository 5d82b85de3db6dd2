#pragma once

#include <deque>
#include <vector>

#include "engine/core/global.h"
#include "engine/math/math.h"

namespace millrace {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position{0};
  Vec2 delta{0};
  TouchPhase phase = TouchPhase::Began;
};

// The pointer, the fingers and the wheel as the current frame sees them. Positions are pixels from
// the bottom left. The platform feeds it at any time; a press and its release never fall into the
// same frame, so no tap is lost however short it was.
class Input {
 public:
  static Input& Get() { return Global<Input>(); }

  // The primary pointer is the mouse's left button or the first finger.
  static Vec2 PointerPosition() { return Get().position_; }
  static bool PointerPressed() { return Get().held_ && !Get().wasHeld_; }
  static bool PointerHeld() { return Get().held_; }
  static bool PointerReleased() { return !Get().held_ && Get().wasHeld_; }
  // In the order in which they came down.
  static const std::vector<Touch>& Touches() { return Get().touches_; }
  // 0.1 for each notch of the wheel away from the player.
  static float Scroll() { return Get().scroll_; }

  void FeedPointer(Vec2 position, bool held);
  void FeedTouch(int id, Vec2 position, bool held);
  void FeedWheel(float notches);

  // Takes in what was fed since the last frame.
  void BeginFrame();

 private:
  struct Sample {
    int touchId;  // kPointer for the mouse.
    Vec2 position;
    bool held;
  };
  static constexpr int kPointer = -1;

  // False when the sample has to wait for the next frame.
  bool TakePointer(const Sample& sample);
  bool TakeTouch(const Sample& sample);

  std::deque<Sample> queue_;
  std::vector<Touch> touches_;
  int primaryTouch_ = kPointer;
  Vec2 position_{0};
  bool held_ = false;
  bool wasHeld_ = false;
  float scroll_ = 0;
  float pendingScroll_ = 0;
};

}  // namespace millrace
