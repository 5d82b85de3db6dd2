// What the game costs when nothing is drawn.

#include <fmt/format.h>

#include <numeric>

#include "bench_game.h"
#include "benchmarks.h"
#include "economy/factory/factory_mgr.h"
#include "foundation/messages/send.h"
#include "measure.h"
#include "play/driver/failure.h"

namespace millrace::bench {
namespace {

constexpr int kFactories = 10;
constexpr Target kMemory{150, "MB"};
constexpr Target kGrowth{5, "%"};

// Logs and boxes come and go, so one count says little: this is the mean of many.
class Footprint {
 public:
  // Keeps only sums; the division by the number of samples waits until the report. At least one
  // sample must be taken before that, in both footprints.
  void Sample(BenchGame& game) {
    nodes_ += game.NodeCount();
    megabytes_ += ResidentMb();
    ++samples_;
  }

  void ReportGrowthTo(const Footprint& later, std::string_view span) const {
    // The pointer to member picks which sum to compare, so one lambda serves both rows. Means of
    // 100 and 104 give 100 * (1.04 - 1) = 4 %, which holds against the limit of 5.
    const auto report = [&](std::string_view what, double Footprint::*sum, std::string_view unit) {
      const double before = this->*sum / samples_;
      const double after = later.*sum / later.samples_;
      Report(fmt::format("Growth in {} {}", what, span), 100 * (after / before - 1), kGrowth,
             fmt::format("{:.0f} to {:.0f}{}", before, after, unit));
    };
    report("scene objects", &Footprint::nodes_, "");
    report("memory", &Footprint::megabytes_, " MB");
  }

 private:
  double nodes_ = 0;
  double megabytes_ = 0;
  int samples_ = 0;
};

// Goes from the first factory to the last and back, over and over.
class Tour {
 public:
  explicit Tour(BenchGame& game) : game_(game) {}

  // Stays a while in each. Gives the slowest frame, of the switch itself or of that stay.
  double Switch(int times, Footprint* footprint = nullptr) {
    // 300 frames, or five seconds at the 3600 frames that make a minute here.
    constexpr int kFramesOfStay = 5 * 60;
    double worst = 0;
    for (int i = 0; i < times; ++i) {
      // The switch is timed together with the first step after it, so the cost of that step counts
      // as part of the switch.
      worst = std::max(worst, TimeMs([&] { MoveOn(); }));
      for (int frame = 0; frame < kFramesOfStay; ++frame) {
        worst = std::max(worst, TimeMs([&] { game_.StepBoosted(); }));
      }
      // Sampled outside the timed calls, so that counting nodes never shows up as a slow frame.
      if (footprint) footprint->Sample(game_);
    }
    return worst;
  }

 private:
  void MoveOn() {
    const int from = FactoryMgr::Instance().CurFactoryID();
    // The direction changes only at the two ends and is kept in between, which gives 1, 2, ... 10,
    // 9, ... 1.
    if (from == 1 || from == kFactories) forward_ = from == 1;
    Send::SendMsg(forward_ ? SendType::NextFactory : SendType::PreFactory);
    game_.StepBoosted();
    // Compared only after a step has followed the message. Without this check a refused switch
    // would be measured as a very quick one.
    if (FactoryMgr::Instance().CurFactoryID() == from) play::Fail("cannot leave factory {}", from);
  }

  BenchGame& game_;
  bool forward_ = true;
};

}  // namespace

void MeasureFrames() {
  BenchGame game;
  game.WarmUpFull();
  // Logs in view are rigid bodies, and most of them lie at the net.
  for (const auto& [place, look] : {std::pair{"yard", ""}, {"net", "look 0 42"}}) {
    game.Play(look);
    // Two minutes of play, 7200 frames, for each camera place.
    std::vector<double> times(2 * BenchGame::kFramesPerMinute);
    for (double& time : times) time = TimeMs([&] { game.StepBoosted(); });
    std::ranges::sort(times);
    const std::string figure = fmt::format("Frame without drawing, camera on the {}", place);
    Report(figure + ": mean", std::reduce(times.begin(), times.end()) / times.size(), {1.5, "ms"});
    // The times are sorted by now: index 7200 * 99 / 100 = 7128 leaves 71 slower frames behind it,
    // the last of which is the worst.
    Report(figure + ": 99th percentile", times[times.size() * 99 / 100], {5, "ms"},
           fmt::format("worst {:.1f} ms", times.back()));
  }
  Report("Peak memory, one full factory", PeakResidentMb(), kMemory,
         fmt::format("{} scene objects", game.NodeCount()));
}

void MeasureSwitches() {
  constexpr Target kSwitch{150, "ms"};
  // Nine switches up and nine back, 18 in all, so a round ends in the factory where it began.
  constexpr int kRound = 2 * (kFactories - 1);
  constexpr int kSwitches = 100;

  BenchGame game;
  game.StartFull(kFactories);
  Tour tour(game);
  // The save opens in the first factory, so nine switches forward enter each of the others for the
  // first time. This has to come before any other tour.
  Report("Factory switch, first visit", tour.Switch(kFactories - 1), kSwitch, "the worst of nine");

  Footprint early;
  Footprint late;
  // A braced list is evaluated from left to right, so the rounds are played in this order: 18
  // switches, 82, then 18 again. Each switch of the late round thus comes exactly 100 after its
  // counterpart in the early one and ends in the same factory, which makes the two footprints
  // comparable.
  const double worst = std::max(
      {tour.Switch(kRound, &early), tour.Switch(kSwitches - kRound), tour.Switch(kRound, &late)});
  Report("Factory switch, later visits", worst, kSwitch,
         fmt::format("the worst of {}", kSwitches + kRound));
  early.ReportGrowthTo(late, fmt::format("over {} switches", kSwitches));
  Report("Peak memory, ten full factories", PeakResidentMb(), kMemory);
}

void MeasureHours() {
  BenchGame game;
  game.WarmUpFull();
  // Sixty samples an hour, one after each minute. The second hour is sampled too but not reported.
  Footprint hours[3];
  for (Footprint& hour : hours) {
    for (int minute = 0; minute < 60; ++minute) {
      game.RunBoosted(BenchGame::kFramesPerMinute);
      hour.Sample(game);
    }
  }
  hours[0].ReportGrowthTo(hours[2], "from the first hour to the third");
}

void MeasureHeadlessStart(double launchedMs) {
  BenchGame game;
  game.StartFull();
  Report("Start to the main screen, headless", WallMs() - launchedMs, {1000, "ms"},
         fmt::format("{:.0f} ms of processor time", ProcessCpuMs()));
}

}  // namespace millrace::bench
