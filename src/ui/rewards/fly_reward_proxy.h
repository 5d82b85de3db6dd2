#pragma once

#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "ui/framework/bindings.h"
#include "ui/rewards/fly_reward_type.h"

namespace millrace {

// The balloon that drifts across the main screen with a reward in its basket. A tap opens
// FlyRewardWindow; left alone, it flies away. BoostMgr decides when the next one comes.
class FlyRewardProxy : public Tracked {
 public:
  // Seconds.
  static constexpr float ANIM_TIME = 4;  // One crossing.
  static constexpr float WAIT_TIME = 3;  // The rest after it.
  static constexpr float REWARD_DISAPPEAR_TIME = 30;
  // It flies in the world of the UI camera, at this depth. Its course is drawn onto a band of the
  // sky near the top of the screen.
  static constexpr float Z_POS = 99;

  explicit FlyRewardProxy(Node& itemGO);
  FlyRewardProxy(const FlyRewardProxy&) = delete;

  void OnOpen();
  void OnClose();
  void Update();

 private:
  void OnShowFlyReward();
  void OnRewardClick();

  // Begins a new flight with a new reward; nothing without an income.
  void Show();
  void DrawReward();
  void Hide();

  void Reset();
  void RandomPos();
  void RepeMove();
  // Gives up drifting, and flies away.
  void Recycle();
  void RecycleMove();
  // To that point of the course, mirrored to the side that it is heading for.
  Tween FlyTo(Vec3 point, float seconds);
  // From and to world positions.
  std::vector<Vec3> GetMovePath(Vec3 start, Vec3 end);
  void StopAnim();

  Handle<Node> itemGO_;
  Handle<PointerTarget> btnReward_;
  std::vector<Handle<Node>> rewardModelList_;
  Bindings bindings_;

  FlyRewardType curRewardType_ = FlyRewardType::Coin;
  double reward_ = 0;

  Random wind_;
  Vec3 repePos_;  // Where it drifts to, before mirroring.
  float dir_ = 1;
  double startTime_ = 0;
  bool isRecycle_ = false;  // It is on its way out.
  Tween moveTW_;
  TaskHandle coDelay_;
};

}  // namespace millrace
