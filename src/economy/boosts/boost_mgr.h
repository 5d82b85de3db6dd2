#pragma once

#include <deque>
#include <string>
#include <vector>

#include "economy/boosts/boost_info.h"
#include "economy/boosts/boost_timer.h"
#include "foundation/singletons/listening_singleton.h"

namespace millrace {

// The boost items, which multiply all coin for a time, and the wait for the next flying reward.
// The speed boost is another thing: see FactoryMgr.
class BoostMgr : public ListeningSingleton<BoostMgr> {
 public:
  static constexpr float MAX_SHOW_FLY_TIME = 60;

  struct UseTime {
    float multiple;
    std::int64_t seconds;
  };

  void Init();
  void Update();

  // The sum of the multiples of all running boosts; 1 when none runs.
  float TotalMul() const { return totalMul_ > 0 ? totalMul_ : 1; }
  float GetTotalMul() const { return TotalMul(); }
  void SetTotalMul();
  // "x2", to go behind an earned amount; empty when no boost runs.
  std::string GetBoostMulDes() const;

  // Gives the player one item of that row, and with `use` starts it at once.
  void AddBoost(int index, bool use);
  void AddTime(BoostType type, std::int64_t time);
  // Null when there is none.
  BoostInfo* GetInfo(int index);
  BoostTimer* GetTimer(BoostType type);

  // What was left of each boost when the game was last saved, the shortest first.
  std::vector<UseTime> GetUseTimeDic() const;
  void QuitGame();

  // Whether the flying reward is out.
  bool IsShowFly() const { return isShowFly_; }
  void SetIsShowFly(bool isShowFly) { isShowFly_ = isShowFly; }

 private:
  void UpdateFlyReward();
  void OnHideFlyReward() { SetIsShowFly(false); }

  std::deque<BoostInfo> infoList_;
  std::vector<BoostTimer> timerList_;
  float totalMul_ = 0;
  bool isShowFly_ = false;
  float curShowFlyTime_ = 0;
};

}  // namespace millrace
