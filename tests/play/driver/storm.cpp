/*
 * Plays at random for a stretch of game time and looks for trouble. Each bout is a spell of random
 * input, at times followed by a disturbance, at times by leaving whatever is open and turning the
 * camera to a control. An Audit hooks into the session's afterFrame for the whole run.
 */
#include "play/driver/storm.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/pointer_target.h"
#include "play/driver/auditor.h"
#include "play/driver/failure.h"
#include "play/driver/game_state.h"
#include "play/driver/scene_path.h"

namespace millrace::play {
namespace {

constexpr double kDay = 24 * 60 * 60;
constexpr double kAbsences[] = {1, 20, 299, 301, 3600, kDay, 365 * kDay, -90, -kDay, -365 * kDay};
constexpr Vec2 kScreens[] = {{540, 960}, {540, 1260}, {768, 1024}, {320, 480}, {1280, 720}};
// Ok stands here twice, so it is drawn half the time.
constexpr AdSupply kAdSupplies[] = {AdSupply::Ok, AdSupply::Ok, AdSupply::Fail, AdSupply::None};

// Has an Auditor see each frame of play for as long as it lives.
class Audit {
 public:
  explicit Audit(Session& session) : session_(session), outer_(session.afterFrame) {
    session.afterFrame = [this] {
      if (IsWindowOpen("TopDataWindow")) auditor_.Check();
      // The hook found at construction still runs on each frame, and the destructor puts it back.
      if (outer_) outer_();
    };
  }
  Audit(const Audit&) = delete;
  ~Audit() { session_.afterFrame = outer_; }

 private:
  Session& session_;
  std::function<void()> outer_;
  Auditor auditor_;
};

}  // namespace

void Storm::Run(double seconds) {
  // Outside the try block, so that the final Leave is audited too.
  const Audit audit(session_);
  const double start = session_.SecondsPlayed();
  try {
    while (session_.SecondsPlayed() < start + seconds) Bout();
    player_.Leave();
  } catch (const Failure& failure) {
    Fail("after {:.2f} s: {}", session_.SecondsPlayed() - start, failure.what());
  }
  session_.SetAds(AdSupply::Ok);
}

void Storm::Bout() {
  player_.Monkey(random_.Range(0.5f, 6.f));
  if (random_.Value() < 0.4f) Disturb();
  if (random_.Value() < 0.6f) return;
  player_.Leave();
  TurnToAControl();
}

void Storm::Disturb() {
  const float dice = random_.Value();
  // One throw picks the disturbance: 40% absence, 20% resize, 25% ads, 15% restart.
  if (dice < 0.4f) return session_.GoAway(OneOf(kAbsences));
  if (dice < 0.6f) return session_.Resize(OneOf(kScreens));
  if (dice < 0.85f) return session_.SetAds(OneOf(kAdSupplies));
  session_.Restart(random_.Value() < 0.5f);
  session_.Start();
}

// Drags alone would seldom find the far corners of a factory.
void Storm::TurnToAControl() {
  std::vector<Vec3> places;
  ForEachActive(Scene::Top(), [&](const Node& node) {
    // Keeps only controls on canvases seen by the main camera, since moving it brings no others
    // into view.
    const Handle<Canvas> canvas = node.Get<PointerTarget>() ? Canvas::Of(node) : nullptr;
    if (canvas && canvas->GetCamera() == Camera::Main()) places.push_back(node.Position());
  });
  if (!places.empty()) TurnCameraTo(OneOf(places));
}

}  // namespace millrace::play
