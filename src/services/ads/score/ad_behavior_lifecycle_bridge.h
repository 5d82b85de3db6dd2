#pragma once

namespace millrace::Veltro {

// Passes the system's own notices of leaving and returning to the ad score. They come even when an
// ad's screen has already paused the game.
class AdBehaviorLifecycleBridge {
 public:
  // Without an observer on the device it warns, and the score makes do with the engine's pauses.
  static void Init();

  static void OnNativeBackground();
  static void OnNativeForeground();
  static void OnEnginePause();
  static void OnEngineResume() { OnNativeForeground(); }
};

}  // namespace millrace::Veltro
