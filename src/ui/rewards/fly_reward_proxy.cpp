/*
 * Flies a reward balloon in a cycle that Update drives: while the node is hidden it asks BoostMgr
 * whether to show, and while it is visible it waits for the time limit. Show draws the reward, and
 * Reset starts the entry, whose end calls RepeMove; that books its own next run until a tap, a new
 * Show or Recycle stops it. The type and the gold stay in their fields until a tap hands them to
 * FlyRewardWindow. Points are held in course units, and ToSky turns them into world positions as a
 * tween is made.
 */
#include "ui/rewards/fly_reward_proxy.h"

#include "economy/boosts/boost_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "engine/core/frame_time.h"
#include "engine/tween/tweens.h"
#include "ui/rewards/fly_reward_window.h"
#include "ui/tutorial/tutorial_mgr.h"

namespace millrace {
namespace {

constexpr float kIncomeSeconds = 300;  // What the gold is worth, before research.

constexpr Vec3 kSpawnPos{4, -1, 99};
constexpr Vec3 kPosList[] = {{2, 2, 99}, {0, -1, 100}, {2, -4, 99}};
constexpr float kEntrySeconds = 2;
constexpr float kExitSeconds = 2;

// A crossing zigzags round a height that is this much farther from the middle than its start.
constexpr float kCruiseMul = 1.2f;
constexpr float kLeastWave = 0.05f;
constexpr float kMostWave = 0.15f;
constexpr int kPathPoints = 5;

// The course above is drawn on a band of open sky under the top bar: clear of the buttons down
// both sides, and above the station that the camera brings to the middle of the screen. Across,
// it is narrowed near the middle and stretched towards the edges, so that it still enters and
// leaves out of sight.
constexpr float kSkyLift = 1.65f;
constexpr float kSkyHeight = 0.18f;
constexpr float kSkyWidth = 0.68f;
constexpr float kSkyStretch = 0.011f;

// Keeps the sign of x, so a point mirrored before the call lands mirrored in the world too. For x
// = 2 the factor is 0.68 + 0.011 * 4 = 0.724, giving 1.448; for 4 it is 0.856, giving 3.424.
Vec3 ToSky(Vec3 point) {
  const float x = point.x;
  return {x * (kSkyWidth + kSkyStretch * x * x), kSkyLift + point.y * kSkyHeight, point.z};
}

// By FlyRewardType.
constexpr std::string_view kLooks[] = {"Bonus_3", "Bonus_1", "Bonus_2"};

}  // namespace

FlyRewardProxy::FlyRewardProxy(Node& itemGO)
    : itemGO_(&itemGO), btnReward_(itemGO.Require<PointerTarget>("Button")), repePos_(kPosList[0]) {
  if (const Handle<Node> looks = itemGO.Require("Button/fly")) rewardModelList_ = looks->Children();
  itemGO.SetActive(false);
}

void FlyRewardProxy::OnOpen() {
  itemGO_->SetActive(false);
  bindings_.Click(btnReward_, this, &FlyRewardProxy::OnRewardClick);
  bindings_.Message(SendType::ShowFlyReward, this, &FlyRewardProxy::OnShowFlyReward);
}

void FlyRewardProxy::OnClose() {
  itemGO_->SetActive(false);
  bindings_.Clear();
}

void FlyRewardProxy::Update() {
  if (!itemGO_->ActiveSelf()) {
    if (BoostMgr::Instance().IsShowFly()) Show();
  } else if (!isRecycle_ && FrameTime::Now() - startTime_ >= REWARD_DISAPPEAR_TIME) {
    Recycle();
  }
}

void FlyRewardProxy::OnShowFlyReward() {
  if (!TutorialMgr::Instance().IsInTutorial()) Show();
}

void FlyRewardProxy::OnRewardClick() {
  Hide();
  if (const auto window = FlyRewardWindow::Instance()) window->OpenWindow(curRewardType_, reward_);
}

void FlyRewardProxy::Show() {
  if (!FactoryMgr::Instance().HasIncome()) return;
  Reset();
  DrawReward();
  const std::string_view look = kLooks[static_cast<int>(curRewardType_)];
  for (const Handle<Node> model : rewardModelList_) model->SetActive(model->Name() == look);
  itemGO_->SetActive(true);
}

void FlyRewardProxy::DrawReward() {
  const FactoryMgr& factories = FactoryMgr::Instance();
  std::vector candidates{FlyRewardType::Coin};
  if (!factories.BoostOpen()) candidates.push_back(FlyRewardType::Boost);
  if (!factories.AutoCollect()) candidates.push_back(FlyRewardType::AutoCollect);
  curRewardType_ = candidates[Rng().Range(0, static_cast<int>(candidates.size()))];

  const float research = UpgradeMgr::Instance().GetProfit(ProfitType::FreeCash);
  // With an income of 10, research of 0.5 and a boost multiplier of 2 this is 10 * 450 / 2 = 2250.
  const double gold = factories.FactorysPerSecondIncome() * ((1 + research) * kIncomeSeconds) /
                      factories.GetBoostSpeedMul();
  reward_ = curRewardType_ == FlyRewardType::Coin ? gold : 0;
}

void FlyRewardProxy::Hide() {
  Send::SendMsg(SendType::HideFlyReward);
  StopAnim();
  itemGO_->SetActive(false);
}

void FlyRewardProxy::Reset() {
  // OnShowFlyReward can restart a balloon in mid-flight; its old tween and timer would otherwise
  // go on moving it.
  StopAnim();
  RandomPos();
  isRecycle_ = false;
  startTime_ = FrameTime::Now();
  dir_ = 1;
  itemGO_->SetPosition(ToSky(kSpawnPos));
  moveTW_ = tween::Move(itemGO_, ToSky(repePos_), kEntrySeconds)
                .SetEase(Ease::InOutQuad)
                .SetOwner(this)
                .OnComplete([this] { RepeMove(); });
}

void FlyRewardProxy::RandomPos() {
  // Draws again until the target differs from the last one, which needs two different points in
  // kPosList.
  for (const Vec3 last = repePos_; repePos_ == last;) {
    repePos_ = kPosList[wind_.Range(0, static_cast<int>(std::size(kPosList)))];
  }
}

void FlyRewardProxy::RepeMove() {
  RandomPos();
  // Flips before FlyTo, which mirrors by it: Reset leaves it at 1, so the first crossing aims at x
  // = -2, or at 0 for the middle point.
  dir_ = -dir_;
  moveTW_ = FlyTo(repePos_, ANIM_TIME);
  coDelay_ = CallAfter(ANIM_TIME + WAIT_TIME, this, [this] { RepeMove(); });
}

void FlyRewardProxy::Recycle() {
  // Keeps Update from calling this again in the next frame, which would start the exit over.
  isRecycle_ = true;
  StopAnim();
  RecycleMove();
}

void FlyRewardProxy::RecycleMove() {
  moveTW_ = FlyTo(kSpawnPos, kExitSeconds).OnComplete([this] { Hide(); });
}

Tween FlyRewardProxy::FlyTo(Vec3 point, float seconds) {
  point.x *= dir_;
  return tween::Path(itemGO_, GetMovePath(itemGO_->Position(), ToSky(point)), seconds,
                     {.curved = true})
      .SetEase(Ease::InOutQuad)
      .SetOwner(this);
}

// Crossing from x = 1.448 to -1.448 steps by -0.579: the bends lie at 0.869, 0.290 and -0.290, and
// the last leg covers the remaining two fifths. A start height of 2.01 becomes 1.65 + 0.36 * 1.2 =
// 2.082, and the bends go above and below it in turn.
std::vector<Vec3> FlyRewardProxy::GetMovePath(Vec3 start, Vec3 end) {
  const float height = kSkyLift + (start.y - kSkyLift) * kCruiseMul;
  const float step = (end.x - start.x) / kPathPoints;
  std::vector<Vec3> path{{start.x, height, start.z}};
  for (int i = 1; i < kPathPoints - 1; ++i) {
    const float wave = wind_.Range(kLeastWave, kMostWave) * kSkyHeight;
    path.emplace_back(path.back().x + step, height + (i % 2 == 1 ? wave : -wave), Z_POS);
  }
  path.push_back(end);
  return path;
}

void FlyRewardProxy::StopAnim() {
  moveTW_.Kill();
  coDelay_.Stop();
}

}  // namespace millrace
