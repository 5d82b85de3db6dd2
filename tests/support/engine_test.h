#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/node.h"
#include "support/temp_folder.h"

namespace millrace {

// A fresh engine with the real assets folder, a store in memory and a clock that runs with the
// frames. A test fails if it leaves an error line in the log that it has not taken.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;
  static constexpr double kStartTime = 2'000'000'000;

  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1);
  void RunFor(float seconds);
  // False when `holds` has not come true within the time.
  template <class F>
  bool RunUntil(F holds, float seconds = 60) {
    for (int frames = RoundToInt(seconds / kFrame); frames > 0 && !holds(); --frames) Step();
    return holds();
  }

  // Quits and starts afresh with nothing but the store and the clock. Provided content is gone.
  void Restart();

  // A live copy of the template that `yaml` describes.
  Handle<Node> SpawnYaml(const std::string& yaml, Node* parent = nullptr);
  // The error lines logged since the last call.
  std::vector<std::string> TakeErrors();
  // An empty folder that goes with the test.
  std::filesystem::path TempDir();

  double now = kStartTime;  // Unix seconds.
  std::vector<std::string> logLines;

 private:
  void StartEngine();

  std::vector<std::string> errors_;
  std::optional<TempFolder> tempDir_;
  int spawned_ = 0;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }
// For Vec2 and Vec3:  EXPECT_THAT(node->Position(), IsNear(Vec3(1, 0, 0)));
template <class V>
auto IsNear(V expected) {
  return IsNear(expected, 1e-3f);
}

}  // namespace millrace

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
  *out << ")";
}

}  // namespace glm
