/*
 * Runs one boost type against the clock. The saved end moment alone decides what is left: AddTime
 * moves it and CountTime compares it with the present. The second saved stamp is set when a boost
 * starts and at each save, and GetChange measures from it.
 */
#include "economy/boosts/boost_timer.h"

#include "economy/boosts/boost_mgr.h"
#include "engine/core/frame_time.h"
#include "foundation/messages/send.h"
#include "foundation/time_mgr.h"

namespace millrace {

namespace {

constexpr char TOTAL_TIME_KEY[] = "BoostTotalTime_";
constexpr char LAST_TIME_KEY[] = "BoostLastTime_";
constexpr float kRefreshTime = 1;

}  // namespace

BoostTimer::BoostTimer(BoostType type)
    : type_(type),
      totalTime_(TOTAL_TIME_KEY + EnumName(type)),
      lastTime_(LAST_TIME_KEY + EnumName(type)) {
  for (const RefBoost& row : RefBoost::Rows()) {
    // The first row of this type supplies the multiple and the icon.
    if (row.BoostType != type) continue;
    multiple_ = row.Multiple;
    iconStr_ = row.IconStr;
    break;
  }
  totalTime_.Load();
  lastTime_.Load();
  CountTime();
}

void BoostTimer::Update() {
  if (!inUse_) return;
  if (!TickTimer(curTime_, kRefreshTime)) return;
  CountTime();
}

void BoostTimer::CountTime() {
  const bool wasInUse = inUse_;
  offestTime_ = TotalTime() - TimeMgr::Instance().GetTimeStamp();
  inUse_ = offestTime_ > 0;
  // In the constructor wasInUse is false, so BoostMgr isn't called while it is still filling its
  // list of timers.
  if (wasInUse && !inUse_) BoostMgr::Instance().SetTotalMul();
  Send::SendMsg(SendType::BoostTime, type_, offestTime_, multiple_);
}

void BoostTimer::AddTime(std::int64_t addTime) {
  const TimeStamp now = TimeMgr::Instance().GetTimeStamp();
  if (now >= TotalTime()) SetLastTime(now);
  // With 30 seconds left, adding 60 makes it 90 from now; a boost that has ended starts from now
  // and not from its old end.
  SetTotalTime(std::max(now, TotalTime()) + addTime);
  inUse_ = true;
  BoostMgr::Instance().SetTotalMul();
}

void BoostTimer::QuitGame() { SetLastTime(TimeMgr::Instance().GetTimeStamp()); }

std::int64_t BoostTimer::GetChange() const {
  return LastTime() != 0 && LastTime() < TotalTime() ? TotalTime() - LastTime() : 0;
}

}  // namespace millrace
