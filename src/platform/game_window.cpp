/*
 * Runs the game loop on a window. While focused, PlayFrame waits until a frame is due, takes the
 * queued events, then runs and draws the frame; otherwise Run sleeps until an event comes. Take
 * sorts the events into quitting, window changes and input. The switch between the two states is
 * focused_, and SetFocused changes the input, the sound and the pacer along with it.
 */
#include "platform/game_window.h"

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/frame.h"
#include "engine/ui/graphics/sprite.h"
#include "platform/render/ui/sprite_surface.h"
#include "platform/sdl_audio.h"

namespace millrace {
namespace {

// A signal that another thread caught does not end a wait for events, so the wait ends by itself.
constexpr int kLongestWaitMs = 500;
constexpr glm::ivec2 kIconSize{128, 128};

void SetIcon(SDL_Window* window) {
  const Sprite* icon = Sprite::Find("Atlas/Title/icon");
  if (!icon) return;
  if (const Surface pixels = DrawToSurface(*icon, kIconSize))
    SDL_SetWindowIcon(window, pixels.get());
}

}  // namespace

GameWindow::GameWindow() : window_(GlWindow::Kind::OnDisplay), renderer_(Quality::ForDevice()) {
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  SetIcon(window_.Get());
  MeasureScreen();
  auto audio = std::make_unique<SdlAudio>();
  // The plain pointer is taken first, because the move below empties `audio`.
  audio_ = audio.get();
  AudioOutput::Install(std::move(audio));
}

void GameWindow::Run(double maxSeconds) {
  // The default of infinity stays infinite in a double, so then only quitRequested ends the loop.
  const double endMs = static_cast<double>(SDL_GetTicks64()) + maxSeconds * 1000;
  pacer_.Restart();
  while (!Host::Get().quitRequested && static_cast<double>(SDL_GetTicks64()) < endMs) {
    if (focused_) {
      PlayFrame();
    } else if (SDL_Event event; SDL_WaitEventTimeout(&event, kLongestWaitMs)) {
      Take(event);
    }
  }
}

void GameWindow::PlayFrame() {
  const float seconds = pacer_.WaitForFrame(Host::Get().targetFrameRate);
  // Focus is tested before each poll, so events queued behind a loss of focus are left for Run's
  // waiting branch.
  for (SDL_Event event; focused_ && SDL_PollEvent(&event);) Take(event);
  if (!focused_) return;
  RunFrame(seconds);
  Draw();

  // Equal means wrong: the screen should stay awake while the saver is enabled, or the reverse.
  // SDL is called only to change that.
  if (Host::Get().keepScreenAwake == bool(SDL_IsScreenSaverEnabled())) {
    (Host::Get().keepScreenAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
  }
  // At the lowest quality there is no `lower`, and the slowness is not taken.
  if (const auto lower = renderer_.GetQuality().Lower(); lower && pacer_.TakeSlowness()) {
    Log::Info("Frames are slow, so the picture's quality steps down");
    renderer_.SetQuality(*lower);
  }
}

void GameWindow::Draw() {
  renderer_.Draw(0);
  SDL_GL_SwapWindow(window_.Get());
}

void GameWindow::Take(const SDL_Event& event) {
  if (event.type == SDL_QUIT) Host::Get().quitRequested = true;
  if (event.type == SDL_WINDOWEVENT) TakeWindowEvent(event.window);
  // A press proves focus even when no focus event comes. It is handled before the input below, so
  // the same press also reaches the game.
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) SetFocused(true);
  if (focused_) input_.Take(event, windowSize_);
}

void GameWindow::TakeWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetFocused(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return MeasureScreen();
    case SDL_WINDOWEVENT_EXPOSED:
      // With focus the next frame redraws the window anyway.
      if (!focused_) Draw();
  }
}

void GameWindow::SetFocused(bool focused) {
  // Minimizing can report both a lost focus and a minimized window; the second changes nothing.
  if (std::exchange(focused_, focused) == focused) return;
  input_.ReleaseAll();
  audio_->SetPaused(!focused);
  SetFocus(focused);
  pacer_.Restart();
}

void GameWindow::MeasureScreen() {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.Get(), &size.x, &size.y);
  // At least 1, because mouse positions are divided by it.
  windowSize_ = glm::max(size, 1);
  SDL_GL_GetDrawableSize(window_.Get(), &size.x, &size.y);

  Host& host = Host::Get();
  host.screenSize = glm::max(size, 1);
  host.safeArea = {{0, 0}, host.screenSize};  // Nothing covers a desktop's window.
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.Get()), &dpi, nullptr, nullptr);
  // Host keeps its earlier value when SDL cannot tell the density.
  if (dpi > 0) host.dpi = dpi;
}

}  // namespace millrace
