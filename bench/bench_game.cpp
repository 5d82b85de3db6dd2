/*
 * Fills a save by script, starts a session on it and steps it frame by frame with the boost kept
 * open. Script lines and direct calls act on the same session, and whatever a script prints lands
 * in one shared buffer.
 */
#include "bench_game.h"

#include <fmt/format.h>

#include "economy/factory/factory_mgr.h"
#include "engine/resources/resources.h"
#include "engine/store/prefs.h"
#include "foundation/messages/send.h"

namespace millrace::bench {
namespace {

// A factory's keys end in its number, and those of a floor have the floor's number before that.
void CopyFirstFactoryTo(int factory) {
  // For factory 2 a key "FLOOR_x_3_1" splits before the 3, and stoi stops at the next underscore.
  // The key written is "FLOOR_x_N_2", N being 3 + MAX_FLOOR_COUNT, as floor numbers run on across
  // factories. The value must be an int, or std::get throws.
  const auto saved = Prefs::All();
  for (const auto& [key, value] : saved) {
    if (!key.ends_with("_1")) continue;
    const std::size_t split = key.rfind('_', key.size() - 3);
    int number = std::stoi(key.substr(split + 1));
    if (key.starts_with("FLOOR_")) number += (factory - 1) * FloorInfo::MAX_FLOOR_COUNT;
    Prefs::SetInt(fmt::format("{}_{}_{}", key.substr(0, split), number, factory),
                  std::get<int>(value));
  }
}

}  // namespace

void BenchGame::Play(std::string_view lines) {
  std::istringstream text{std::string(lines)};
  script_.Run(text, Resources::Folder().parent_path() / "tests/play/steps/benchmark");
}

void BenchGame::StartFull(int factories) {
  Play("include full_factory.play");
  for (int factory = 2; factory <= factories; ++factory) CopyFirstFactoryTo(factory);
  session_.Start();
}

void BenchGame::WarmUpFull() {
  StartFull();
  RunBoosted(5 * kFramesPerMinute);
}

void BenchGame::StepBoosted() {
  if (!FactoryMgr::Instance().BoostOpen()) Send::SendMsg(SendType::OpenBoost);
  session_.Step();
}

void BenchGame::RunBoosted(int frames) {
  for (int frame = 0; frame < frames; ++frame) StepBoosted();
}

int BenchGame::NodeCount() {
  // Emptied first, or stoi would read what an earlier script printed.
  printed_.str({});
  Play("print nodes");
  return std::stoi(printed_.str());
}

}  // namespace millrace::bench
