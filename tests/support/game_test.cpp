/*
 * Opens the game on the first Play and keeps it for later ones, each returning only its own
 * output.
 */
#include "support/game_test.h"

#include "engine/resources/resources.h"

namespace millrace {

std::string GameTest::Play(const std::string& lines) {
  if (!session_) {
    options.saveDir = TempDir();
    script_.emplace(session_.emplace(options), printed_);
  }
  std::istringstream text(lines);
  printed_.str("");
  script_->Run(text, Resources::Folder().parent_path() / "tests/play/(lines)");
  return printed_.str();
}

void GameTest::EndGame() {
  // The script was built on the session, so it goes first.
  script_.reset();
  session_.reset();
}

}  // namespace millrace
