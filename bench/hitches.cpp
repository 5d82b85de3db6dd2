// The longest frames of play: when something is built or shown for the first time.

#include <fmt/format.h>

#include <functional>

#include "bench_game.h"
#include "benchmarks.h"
#include "economy/ceos/ceo_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "engine/resources/resources.h"
#include "foundation/shell.h"
#include "measure.h"
#include "platform/offscreen.h"
#include "play/driver/failure.h"
#include "ui/ceos/ceo_upgrade_window.h"
#include "ui/floors/new_floor_window.h"
#include "ui/floors/reset_floor_window.h"
#include "ui/framework/window_mgr.h"
#include "ui/house/upgrade_house_window.h"
#include "world/factory_view.h"
#include "world/factory_view_mgr.h"

namespace millrace::bench {
namespace {

constexpr std::string_view kWindowPrefix = "ui/Win_";

// Finds the worst frame after each of some events. A frame's cost is the game's own time plus what
// the renderer does only once (glyphs, icons, uploads, shaders). That is how much longer this
// thread takes to draw it than to draw it again; the rest is the graphics card's work.
class HitchFinder {
 public:
  // The renderer has seen what it would have by now: the loading screen and the main screen.
  explicit HitchFinder(BenchGame& game) : game_(game) {
    for (int frame = 0; frame < 10; ++frame) offscreen_.Draw();
    WindowMgr::Instance().OpenWindow("LoadingWindow");
    offscreen_.Draw();
    WindowMgr::Instance().CloseWindow("LoadingWindow");
  }

  void Watch(const std::string& name, int frames, std::function<void()> event) {
    for (int frame = 0; frame < frames; ++frame) {
      const double playing = TimeMs([&] {
        if (frame == 0) event();
        game_.GetSession().Step();
      });
      const double first = DrawMs();
      if (playing + first < worst_) continue;
      const double preparing = std::max(first - DrawMs(), 0.0);
      if (playing + preparing < worst_) continue;
      worst_ = playing + preparing;
      note_ = fmt::format("{}: {:.1f} ms of game, {:.1f} ms of renderer", name, playing, preparing);
    }
  }

  void ReportWorst(std::string_view figure) const { Report(figure, worst_, {33, "ms"}, note_); }

 private:
  double DrawMs() {
    const double start = ThreadCpuMs();
    offscreen_.Draw();
    return ThreadCpuMs() - start;
  }

  BenchGame& game_;
  Offscreen offscreen_{{.samples = 4, .shadowMapSize = 512}};
  double worst_ = 0;
  std::string note_;
};

FloorInfo* Floor(int number) {
  return FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromLocalID(number);
}

// The way the game opens it, with data where it needs any.
void Open(std::string_view name) {
  WindowMgr& windows = WindowMgr::Instance();
  if (name == "OfflineWindow") return shell::OpenOfflineWindow(600);
  const Handle<BaseWindow> opened = windows.OpenWindow(name);
  if (auto* window = dynamic_cast<UpgradeHouseWindow*>(opened.Get())) {
    FactoryView& view = *FactoryViewMgr::Instance().currentFactoryView;
    window->SetData(view.FactoryInfo, view.GetFactoryHouseProxy());
  }
  if (auto* window = dynamic_cast<CEOUpgradeWindow*>(opened.Get())) {
    window->SetData(CEOMgr::Instance().InfoList().front());
  }
  if (auto* window = dynamic_cast<ResetFloorWindow*>(opened.Get())) window->SetData(Floor(2));
  if (auto* window = dynamic_cast<NewFloorWindow*>(opened.Get())) window->SetData(Floor(10));
}

}  // namespace

void MeasureUnlocks() {
  constexpr int kFramesWatched = 30;
  BenchGame game;
  game.Play(R"(include past_tutorial.play
               set int NQ_RECYCLE_MODULE_CAMERA_WORLD_100 1
               set int HouseData_1_1 20
               set string Gold 1e30
               start
               wait 2)");
  HitchFinder finder(game);
  for (int floor = 2; floor <= FloorInfo::MAX_FLOOR_COUNT; ++floor) {
    const std::string name = fmt::format("floor {}", floor);
    finder.Watch(name, kFramesWatched, [floor] {
      if (!Floor(floor)->TryUnlock(true)) play::Fail("cannot unlock floor {}", floor);
    });
    finder.Watch(name + " built", kFramesWatched,
                 [] { NewFloorWindow::Instance()->CloseWindow(); });
  }
  finder.ReportWorst("Worst frame at a floor unlock");
}

void MeasureWindows() {
  constexpr int kFramesWatched = 20;
  BenchGame game;
  game.StartFull();
  game.Play("wait 10");
  HitchFinder finder(game);
  for (const std::string& file : Resources::List("ui")) {
    if (!file.starts_with(kWindowPrefix)) continue;
    const std::string name = std::filesystem::path(file.substr(kWindowPrefix.size())).stem();
    // The one has been shown already, and the other cannot open without a tip that is due.
    if (name == "LoadingWindow" || name == "TipGuideWindow") continue;
    if (WindowMgr::Instance().IsOpen(name)) continue;
    finder.Watch(name, kFramesWatched, [&] { Open(name); });
    WindowMgr::Instance().CloseWindow(name);
  }
  finder.ReportWorst("Worst frame at a window's first opening");
}

}  // namespace millrace::bench
