#pragma once

#include <SDL_events.h>

#include <map>

#include "engine/math/math.h"

namespace millrace {

// Hands SDL's mouse, wheel and finger events to Input, in pixels from the bottom left.
class InputFeed {
 public:
  // `windowSize` is in the units of SDL's mouse events, which on a dense screen are not pixels.
  // Other events are ignored.
  void Take(const SDL_Event& event, Vec2 windowSize);
  // For a loss of focus, after which the releases would go to another window.
  void ReleaseAll();

 private:
  struct Finger {
    int id;
    Vec2 position;
  };

  void TakeFinger(const SDL_TouchFingerEvent& event);

  Vec2 mouse_{0};
  bool mouseHeld_ = false;
  std::map<SDL_FingerID, Finger> fingers_;
  int nextFingerId_ = 0;
};

}  // namespace millrace
