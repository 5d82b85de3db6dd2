// The game in a real window, with its own frame loop.

#include <fmt/format.h>

#include "app/game.h"
#include "bench_game.h"
#include "benchmarks.h"
#include "engine/core/frame_time.h"
#include "measure.h"
#include "platform/game_window.h"
#include "play/driver/game_state.h"

namespace millrace::bench {

void MeasureWindowedStart(double launchedMs) {
  // In seconds. Short runs let the loop below notice soon that play has begun, so little waiting
  // is added to the figure.
  constexpr double kOneFrame = 0.002;
  GameWindow window;
  BenchGame game;
  game.Play("include full_factory.play");
  // The script has only prepared the save. The boot itself goes through StartGame and the window's
  // own loop, not through the session.
  StartGame("");
  while (!play::IsPlaying()) window.Run(kOneFrame);
  Report("Start to the main screen, in a window", WallMs() - launchedMs, {2000, "ms"},
         fmt::format("{:.0f} ms of processor time", ProcessCpuMs()));
}

void MeasureWindowedFrames() {
  constexpr double kSecondsToSettle = 10;
  constexpr double kSeconds = 10;
  GameWindow window;
  BenchGame game;
  game.WarmUpFull();
  // Runs before the counters are read, so the frames drawn while the quality settles stay out of
  // the rate.
  window.Run(kSecondsToSettle);

  const auto framesBefore = FrameTime::Count();
  const double cpuStart = ProcessCpuMs();
  window.Run(kSeconds);
  // A double, for the divisions below: 450 frames in 10 seconds are 45 fps, and this target is a
  // minimum.
  const auto frames = static_cast<double>(FrameTime::Count() - framesBefore);
  const Quality& quality = window.GetQuality();
  Report("Software renderer, 540x960", frames / kSeconds, {30, "fps", true},
         fmt::format("settled at {} samples, {} shadows of {}; {:.0f} ms of processor time a frame",
                     quality.samples, quality.softShadows ? "soft" : "hard", quality.shadowMapSize,
                     (ProcessCpuMs() - cpuStart) / frames));
}

void MeasureUnfocused() {
  constexpr double kSeconds = 10;
  GameWindow window;
  BenchGame game;
  game.StartFull();
  window.Run(1);
  // Pushed into SDL's queue by hand, so the real window need not lose its focus.
  SDL_Event lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
  SDL_PushEvent(&lost);
  // Gives the loop time to take the event from the queue before measuring starts.
  window.Run(1);

  const double start = WallMs();
  const double cpuStart = ProcessCpuMs();
  window.Run(kSeconds);
  // 50 ms of processor time in 10,000 ms give 0.5 %. Threads add up, so several busy ones could
  // exceed 100.
  Report("Processor use without focus", 100 * (ProcessCpuMs() - cpuStart) / (WallMs() - start),
         {1, "%"}, "of one core");
}

}  // namespace millrace::bench
