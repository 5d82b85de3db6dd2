// A worker who walks somewhere must get there: none may stand on its way for long, pressed against
// something that it cannot pass, unless it waits by choice at the harvest trucks' lane.

#include "characters/movement/character_move_component.h"
#include "characters/workers/worker_manager.h"
#include "engine/nav/path_agent.h"
#include "support/station_test.h"
#include "world/workers/factory_worker_proxy.h"

namespace millrace {
namespace {

// Where a worker stood still on its way, and for how long.
struct Standstill {
  std::string who;
  Vec3 where;
  int frames = 0;
};

void PrintTo(const Standstill& stand, std::ostream* out) {
  *out << fmt::format("{} at ({:.1f}, {:.1f}) for {} frames", stand.who, stand.where.x,
                      stand.where.z, stand.frames);
}

// The full factory with a full house, plain and boosted, fed all the time.
class StuckWorkersTest : public StationTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override { StartFinished({.workerSpeed = 15}); }

  void Play(float seconds) {
    RunUntil(
        [&] {
          Stock(4, 99, 1);
          Stock(10, 99, 2);
          if (GetParam() && !FactoryMgr::Instance().BoostOpen()) Boost();
          Watch();
          return false;
        },
        seconds);
  }

  // A frame counts for a worker that walks along a path, is not held, and has not moved by a
  // hundredth of its walk.
  void Watch() {
    for (const auto& worker : Factory().factoryWorkerProxy->GetWorkerManager().GetAllWorkerView()) {
      const CharacterMoveComponent& move = *worker->GetMoveComponent();
      const Vec3 feet = worker->Trans->Position();
      const auto [last, fresh] = lastSeen_.try_emplace(worker.get(), feet);
      const float moved = Length(Flat(feet - std::exchange(last->second, feet)));
      const bool stuck = !fresh && move.WayfindAgent() && move.WayfindAgent()->HasPath() &&
                         !move.Held() && moved < 0.01f * move.GetCurrentSpeed() * kFrame;
      Standstill& run = running_[worker.get()];
      if (!stuck) {
        run.frames = 0;
        continue;
      }
      if (run.frames++ == 0) run = {worker->Trans->Path(), feet, 1};
      ++stuckFrames;
      if (run.frames > longest.frames) longest = run;
    }
  }

  int stuckFrames = 0;  // Of all workers.
  Standstill longest;

 private:
  std::map<const void*, Vec3> lastSeen_;
  std::map<const void*, Standstill> running_;
};

TEST_P(StuckWorkersTest, NoWorkerStandsLongOnItsWay) {
  Play(180);
  // Two who meet head on may stand a moment before one steps round the other.
  EXPECT_LE(longest.frames, 30) << testing::PrintToString(longest);
  EXPECT_LE(stuckFrames, 120) << testing::PrintToString(longest);
}

INSTANTIATE_TEST_SUITE_P(, StuckWorkersTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Boosted" : "Plain"; });

}  // namespace
}  // namespace millrace
