#include "play/driver/session.h"

#include "app/game.h"
#include "engine/core/frame_time.h"
#include "engine/core/host.h"
#include "engine/frame.h"
#include "engine/math/random.h"
#include "engine/resources/resources.h"
#include "engine/store/prefs.h"
#include "platform/device.h"
#include "platform/standins/stand_ins.h"
#include "play/driver/failure.h"
#include "play/driver/game_state.h"

namespace millrace::play {
namespace {

constexpr double kBootSeconds = 30;

}  // namespace

Session::Session(Options options) : options_(std::move(options)) {
  KeepFreedMemory();
  Prepare();
}

Session::~Session() {
  Quit();
  Shutdown();
}

void Session::Prepare() {
  const auto assets = Resources::FindAssetsFolder();
  if (!assets) Fail("There is no assets folder beside the program or above it.");
  Resources::SetFolder(*assets);

  Host& host = Host::Get();
  // The host's clock holds a pointer to this session, so the session must stay where it is in
  // memory.
  host.utcNow = [this] { return Now(); };
  host.language = options_.language;
  host.saveDir = options_.saveDir;
  Resize(options_.size);
  Rng() = Random(options_.seed);
  Prefs::Open(options_.saveDir);
  Veltro::InstallStandIns();
}

// Counted in frames, so that no rounding builds up.
double Session::Now() const { return options_.now + static_cast<double>(FrameTime::Count()) / 60; }

void Session::Start() {
  // Set before the boot, so a start that failed cannot be tried again without a restart.
  if (std::exchange(started_, true)) Fail("the game has been started already");
  if (!StartGame(options_.devScene)) Fail("expected the scenes to load; see the log");
  if (!RunUntil(IsPlaying, kBootSeconds)) Fail("expected the main screen, found the game loading");
}

void Session::Restart(bool kill) {
  if (!kill) Quit();
  // The time reached becomes the base of the next game's clock, which therefore goes on from here.
  options_.now = Now();
  Shutdown();
  started_ = false;
  // Resize has kept the last size in options_, so it outlasts the restart; a safe area set apart
  // from it does not.
  Prepare();
}

void Session::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    RunFrame(kFrame);
    ++frames_;
    if (afterFrame) afterFrame();
  }
}

void Session::RunFor(double seconds) { Step(RoundToInt(seconds * 60)); }

void Session::GoAway(double seconds) {
  SetFocus(false);
  // No frame runs in between, so an absence does not count as time played. Negative seconds set
  // the clock back.
  options_.now += seconds;
  SetFocus(true);
}

void Session::Resize(Vec2 size) {
  options_.size = size;
  Host::Get().screenSize = size;
  Host::Get().safeArea = {{0, 0}, size};
}

void Session::SetAds(AdSupply supply) {
  using namespace Veltro;
  for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
    MediationStandIn::Unit& unit = StandIns::Find()->mediation.Of(format);
    unit.display.outcome = supply == AdSupply::Fail ? Outcome::Fail : Outcome::Succeed;
    // With Fail an ad is loaded but does not show; with None there is nothing loaded, and loading
    // fails as well.
    unit.loaded = supply != AdSupply::None;
    unit.load.outcome = unit.loaded ? Outcome::Succeed : Outcome::Fail;
  }
}

}  // namespace millrace::play
