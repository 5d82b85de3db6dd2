#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/math.h"

namespace millrace::play {

struct Options {
  std::filesystem::path saveDir;
  Vec2 size{540, 960};
  std::uint64_t seed = 1;
  double now = 2'000'000'000;  // Unix seconds.
  std::string language = "en";
  std::string devScene;
};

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

  const Options& GetOptions() const { return options_; }

 private:
  void Prepare();
  double Now() const;

  Options options_;
  bool started_ = false;
};

}  // namespace millrace::play
