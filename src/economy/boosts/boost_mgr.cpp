/*
 * Holds one stock entry per table row and one timer per boost type, and joins the two: a used item
 * reaches the timer of its type through AddTime, and the timer calls SetTotalMul back when it
 * starts or ends. The total is kept between calls and announced only when it differs. Update
 * drives the timers and, apart from them, the wait for the next flying reward.
 */
#include "economy/boosts/boost_mgr.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "foundation/messages/send.h"

namespace millrace {

void BoostMgr::Init() {
  for (const RefBoost& row : RefBoost::Rows()) infoList_.emplace_back(row);
  for (const BoostType type : EnumMembers<BoostType>()) timerList_.emplace_back(type);
  // Must follow the timers. They don't report while they are being constructed, so boosts still
  // running from an earlier session are first summed here.
  SetTotalMul();
  Send::RegisterMsg(SendType::SaveGame, this, &BoostMgr::QuitGame);
  Send::RegisterMsg(SendType::HideFlyReward, this, &BoostMgr::OnHideFlyReward);
}

void BoostMgr::Update() {
  for (BoostTimer& timer : timerList_) timer.Update();
  UpdateFlyReward();
}

void BoostMgr::UpdateFlyReward() {
  // The wait moves on only while no reward is out and there is income.
  if (isShowFly_ || !FactoryMgr::Instance().HasIncome()) return;
  if (!TickTimer(curShowFlyTime_, MAX_SHOW_FLY_TIME)) return;
  isShowFly_ = true;
  Send::SendMsg(SendType::ShowFlyReward);
}

void BoostMgr::SetTotalMul() {
  float sum = 0;
  for (const BoostTimer& timer : timerList_) {
    // Multiples add up and don't multiply: 2 and 3 together give 5. With none running the sum of 0
    // becomes 1.
    if (timer.InUse()) sum += timer.Multiple();
  }
  const float total = sum == 0 ? 1 : sum;
  if (total == totalMul_) return;
  totalMul_ = total;
  Send::SendMsg(SendType::TotalBoostMulChange);
}

std::string BoostMgr::GetBoostMulDes() const {
  return totalMul_ > 1 ? "x" + FormatNumber(totalMul_) : "";
}

void BoostMgr::AddBoost(int index, bool use) {
  BoostInfo* item = GetInfo(index);
  if (!item) {
    Log::Error("There is no boost {}", index);
    return;
  }
  item->Add();
  // Use refuses an empty stock, so the item has to be added first.
  if (use) item->Use(1);
}

void BoostMgr::AddTime(BoostType type, std::int64_t time) {
  if (BoostTimer* timer = GetTimer(type)) timer->AddTime(time);
}

BoostInfo* BoostMgr::GetInfo(int index) {
  for (BoostInfo& item : infoList_) {
    if (item.refBoost.Index == index) return &item;
  }
  return nullptr;
}

BoostTimer* BoostMgr::GetTimer(BoostType type) {
  const auto found = std::ranges::find(timerList_, type, &BoostTimer::Type);
  return found == timerList_.end() ? nullptr : &*found;
}

std::vector<BoostMgr::UseTime> BoostMgr::GetUseTimeDic() const {
  std::vector<UseTime> running;
  for (const BoostTimer& timer : timerList_) {
    if (timer.GetChange() > 0) running.push_back({timer.Multiple(), timer.GetChange()});
  }
  std::ranges::stable_sort(running, {}, &UseTime::seconds);
  return running;
}

void BoostMgr::QuitGame() {
  for (BoostTimer& timer : timerList_) timer.QuitGame();
}

}  // namespace millrace
