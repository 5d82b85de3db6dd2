#include "platform/gl_window.h"

#include <fmt/core.h>

#include <csignal>

namespace millrace {
namespace {

constexpr glm::ivec2 kPreferredSize{540, 960};
constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr float kShareOfDesktop = 0.92f;

// Portrait, and smaller than preferred on a desktop that is too low for that.
glm::ivec2 FirstSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h >= kPreferredSize.y) {
    return kPreferredSize;
  }
  return Vec2(kPreferredSize) * (desktop.h * kShareOfDesktop / kPreferredSize.y);
}

}  // namespace

SdlSubsystem::~SdlSubsystem() {
  if (running_) SDL_QuitSubSystem(flag_);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

GlWindow::GlWindow(Kind kind) {
  const bool offscreen = kind == Kind::Offscreen;
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself SDL would, without a display, fall back to a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // SDL turns a signal into a quit event, but not one that the parent process had set to ignored.
    std::signal(SIGINT, SIG_DFL);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  }
  if (!video_.emplace(SDL_INIT_VIDEO).IsRunning()) {
    throw PlatformError("Millrace needs a display, and none could be opened.");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const glm::ivec2 size = offscreen ? kSmallestSize : FirstSize();
  const Uint32 flags = offscreen ? Uint32{SDL_WINDOW_HIDDEN}
                                 : Uint32{SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
  window_.reset(SDL_CreateWindow("Millrace", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                 size.y, SDL_WINDOW_OPENGL | flags));
  if (window_) context_.reset(SDL_GL_CreateContext(Get()));
  if (!context_) {
    throw PlatformError(
        fmt::format("Millrace needs OpenGL ES 3, which the graphics driver does not offer ({}).",
                    SDL_GetError()));
  }
  SDL_SetWindowMinimumSize(Get(), kSmallestSize.x, kSmallestSize.y);
}

}  // namespace millrace
