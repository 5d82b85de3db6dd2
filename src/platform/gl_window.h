#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/render/gl.h"

namespace millrace {

// Keeps one of SDL's subsystems running.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

  bool IsRunning() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

// An SDL window with a current OpenGL ES 3 context. Only one at a time.
class GlWindow {
 public:
  enum class Kind { OnDisplay, Offscreen };

  // Throws PlatformError. An off-screen one needs no display.
  explicit GlWindow(Kind kind);

  SDL_Window* Get() const { return window_.get(); }

 private:
  std::optional<SdlSubsystem> video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace millrace
