/*
 * Translates SDL events into pointer, wheel and touch calls on Input. Positions first become
 * shares of the window and then screen pixels, with y turned upside down. The held mouse and the
 * fingers that are down are remembered, so that ReleaseAll can let go of them where they last
 * were.
 */
#include "platform/input_feed.h"

#include "engine/core/host.h"
#include "engine/input/input.h"

namespace millrace {
namespace {

// From shares of the window, counted from its top left.
Vec2 ToScreen(Vec2 share) { return Vec2(share.x, 1 - share.y) * Host::Get().screenSize; }

}  // namespace

void InputFeed::Take(const SDL_Event& event, Vec2 windowSize) {
  const auto feedMouse = [&](Uint32 device, int x, int y, bool held) {
    // While fingers are down they are the pointer.
    if (device == SDL_TOUCH_MOUSEID || !fingers_.empty()) return;
    // The half aims at the middle of the unit: in a window 960 high, y = 959 lands 1 pixel above
    // the bottom of a screen 1920 high.
    mouse_ = ToScreen((Vec2(x, y) + 0.5f) / windowSize);
    mouseHeld_ = held;
    Input::Get().FeedPointer(mouse_, held);
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return feedMouse(event.motion.which, event.motion.x, event.motion.y, mouseHeld_);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return feedMouse(event.button.which, event.button.x, event.button.y,
                       event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL:
      return Input::Get().FeedWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TakeFinger(event.tfinger);
  }
}

void InputFeed::TakeFinger(const SDL_TouchFingerEvent& event) {
  // Input gets small counted ids instead of SDL's. A second press of a finger that is already down
  // keeps its entry and id.
  if (event.type == SDL_FINGERDOWN) fingers_.try_emplace(event.fingerId, Finger{nextFingerId_++});
  const auto found = fingers_.find(event.fingerId);
  // A finger whose press was not seen, or that ReleaseAll has already let go, is ignored.
  if (found == fingers_.end()) return;
  Finger& finger = found->second;
  finger.position = ToScreen({event.x, event.y});
  Input::Get().FeedTouch(finger.id, finger.position, event.type != SDL_FINGERUP);
  if (event.type == SDL_FINGERUP) fingers_.erase(found);
}

void InputFeed::ReleaseAll() {
  if (std::exchange(mouseHeld_, false)) Input::Get().FeedPointer(mouse_, false);
  // The map is emptied before the releases are fed, so a later SDL release of the same finger
  // finds nothing.
  for (const auto& [key, finger] : std::exchange(fingers_, {})) {
    Input::Get().FeedTouch(finger.id, finger.position, false);
  }
}

}  // namespace millrace
