/*
 * Runs an engine inside each test and ties its clock to the frames. The log sink collects error
 * lines, which the destructor checks, so a test has to take those it expects.
 */
#include "support/engine_test.h"

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/frame.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/store/prefs.h"

namespace millrace {

EngineTest::EngineTest() {
  Log::ResetErrorCount();
  Log::SetSink([this](LogLevel level, std::string_view line) {
    logLines.emplace_back(line);
    if (level == LogLevel::Error) errors_.emplace_back(line);
  });
  StartEngine();
}

EngineTest::~EngineTest() {
  // Shut down while the sink still listens, so that errors on the way out count. The sink holds
  // `this` and has to go before the test does.
  Shutdown();
  Log::SetSink({});
  EXPECT_THAT(errors_, testing::IsEmpty()) << "unexpected error lines";
}

void EngineTest::StartEngine() {
  Resources::SetFolder(Resources::FindAssetsFolder().value());
  Host::Get().utcNow = [this] { return now; };
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so the frame sees its own time.
    now += kFrame;
    RunFrame(kFrame);
  }
}

void EngineTest::RunFor(float seconds) { Step(RoundToInt(seconds / kFrame)); }

void EngineTest::Restart() {
  Quit();
  // Copied after Quit, to keep what quitting saves, and before Shutdown ends the store.
  const PrefMap stored = Prefs::All();
  Shutdown();
  StartEngine();
  for (const auto& [key, value] : stored) Prefs::Set(key, value);
}

Handle<Node> EngineTest::SpawnYaml(const std::string& yaml, Node* parent) {
  const std::string path = "test/Template" + std::to_string(++spawned_);
  Resources::Provide(path + ".yaml", yaml);
  return Spawn(path, parent);
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors_, {}); }

std::filesystem::path EngineTest::TempDir() {
  if (!tempDir_) tempDir_.emplace();
  return tempDir_->Path();
}

}  // namespace millrace
