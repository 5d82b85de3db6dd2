#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/global.h"
#include "engine/math/math.h"

namespace millrace {

enum class PlatformKind { Desktop, Android, IOS };

enum class Haptic { Selection, Success, Warning, Failure, Light, Medium, Heavy };

// All that the game knows of the world outside it. The program that runs the game (the window, the
// script driver, a test) fills it in; nothing else reads a clock, a locale or the environment.
struct Host {
  static Host& Get() { return Global<Host>(); }

  bool IsMobile() const { return platform != PlatformKind::Desktop; }

  // Unix seconds.
  std::function<double()> utcNow = [] { return 0.0; };
  // Seconds that local time is ahead of UTC at the given Unix time.
  std::function<int(double)> utcOffsetAt = [](double) { return 0; };

  PlatformKind platform = PlatformKind::Desktop;
  std::string language = "en";  // A language tag such as "de" or "zh-TW".
  std::string operatingSystem = "Linux";
  std::string deviceModel = "Desktop";
  std::filesystem::path saveDir;  // Empty when nothing is to be written to disk.

  // Pixels, from the bottom left.
  Vec2 screenSize{540, 960};
  Rect safeArea{{0, 0}, {540, 960}};
  float dpi = 96;

  std::function<void(Haptic)> vibrate = [](Haptic) {};

  // Wishes of the game, read by the platform.
  int targetFrameRate = 60;
  bool keepScreenAwake = false;
  bool quitRequested = false;
};

}  // namespace millrace
