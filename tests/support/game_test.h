#pragma once

#include <optional>
#include <sstream>

#include "play/driver/script.h"
#include "support/engine_test.h"

namespace millrace {

// The whole game with its real content, for checks that a story cannot make: set it up and play it
// with script lines, and look at its objects from C++ in between.
class GameTest : public EngineTest {
 protected:
  // Runs script lines; `include` is relative to tests/play/. Returns what they printed. A line that
  // fails throws, which ends the test.
  std::string Play(const std::string& lines);
  // Quits. The next Play opens the same save again.
  void EndGame();

  // Read by the Play that opens the save.
  play::Options options;

 private:
  std::ostringstream printed_;
  std::optional<play::Session> session_;
  std::optional<play::Script> script_;
};

}  // namespace millrace
