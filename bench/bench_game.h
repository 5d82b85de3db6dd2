#pragma once

#include <sstream>
#include <string_view>

#include "play/driver/script.h"
#include "support/temp_folder.h"

namespace millrace::bench {

// The real game on an empty save, played by the script driver of the tests.
class BenchGame {
 public:
  static constexpr int kFramesPerMinute = 60 * 60;

  // Script lines; an `include` looks among the tests' shared steps.
  void Play(std::string_view lines);

  // Starts with everything bought in that many factories.
  void StartFull(int factories = 1);
  // The same, and five boosted minutes later, when racks, roads and river have filled.
  void WarmUpFull();

  // One frame. Keeps the speed boost on.
  void StepBoosted();
  void RunBoosted(int frames);

  int NodeCount();
  play::Session& GetSession() { return session_; }

 private:
  TempFolder saveDir_;
  play::Session session_{{.saveDir = saveDir_.Path()}};
  std::ostringstream printed_;
  play::Script script_{session_, printed_};
};

}  // namespace millrace::bench
