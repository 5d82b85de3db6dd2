#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/math/math.h"

namespace millrace::play {

struct Options {
  std::filesystem::path saveDir;
  Vec2 size{540, 960};
  std::uint64_t seed = 1;
  double now = 2'000'000'000;  // Unix seconds.
  std::string language = "en";
  std::string devScene;
};

enum class AdSupply { Ok, Fail, None };

// The real game without a display: its outside world, and frames that take no real time.
class Session {
 public:
  static constexpr float kFrame = 1.f / 60;

  // Opens the save, so that preferences can be set before Start. Throws SaveError.
  explicit Session(Options options);
  Session(const Session&) = delete;
  // A normal quit.
  ~Session();

  // Boots, and runs until the main screen is up.
  void Start();
  bool Started() const { return started_; }
  // Ends the game and opens its save again. A kill gives the game no chance to save.
  void Restart(bool kill);

  void Step(int frames = 1);
  void RunFor(double seconds);
  // False when `holds` has not come true within the time.
  template <class F>
  bool RunUntil(F holds, double seconds) {
    for (int frames = RoundToInt(seconds / kFrame); !holds(); --frames) {
      if (frames <= 0) return false;
      Step();
    }
    return true;
  }
  // Loses focus, moves the clock, and regains focus.
  void GoAway(double seconds);
  void Resize(Vec2 size);
  // Until the next restart ads play, fail to show, or are not there.
  void SetAds(AdSupply supply);

  const Options& GetOptions() const { return options_; }
  // Game time over all starts.
  double SecondsPlayed() const { return static_cast<double>(frames_) * kFrame; }

  // Called when a frame has ended, and so has been saved.
  std::function<void()> afterFrame;

 private:
  void Prepare();
  double Now() const;

  Options options_;
  std::int64_t frames_ = 0;
  bool started_ = false;
};

}  // namespace millrace::play
