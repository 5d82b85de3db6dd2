#pragma once

#include <limits>

#include "platform/frame_pacer.h"
#include "platform/gl_window.h"
#include "platform/input_feed.h"
#include "platform/render/renderer.h"

namespace millrace {

class SdlAudio;

// The window that the game is played in, with its sound. As on a phone, the game stands still while
// the window has no focus.
class GameWindow {
 public:
  // Tells Host about the screen. Throws PlatformError.
  GameWindow();

  // Runs and draws frames until the window is closed, SIGINT or SIGTERM arrives, the game asks to
  // quit, or `maxSeconds` have passed.
  void Run(double maxSeconds = std::numeric_limits<double>::infinity());

  const Quality& GetQuality() const { return renderer_.GetQuality(); }

 private:
  void Take(const SDL_Event& event);
  void TakeWindowEvent(const SDL_WindowEvent& event);
  void SetFocused(bool focused);
  void MeasureScreen();
  void PlayFrame();
  void Draw();

  GlWindow window_;
  Renderer renderer_;
  SdlAudio* audio_ = nullptr;  // The engine owns it, until Shutdown.
  InputFeed input_;
  FramePacer pacer_;
  Vec2 windowSize_{1};
  // Assumed until told otherwise: without a window manager nobody tells.
  bool focused_ = true;
};

}  // namespace millrace
