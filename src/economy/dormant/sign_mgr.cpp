/*
 * Runs the sign-in calendar from two saved values, the last day signed and the date of that
 * signing. RefreshList derives the state of each entry from them, and TrySign goes by the states
 * of the latest refresh.
 */
#include "economy/dormant/sign_mgr.h"

#include "economy/currency_mgr.h"
#include "engine/core/date_time.h"
#include "foundation/messages/send.h"

namespace millrace {

namespace {

constexpr std::string_view kLastSignedTimeKey = "LastSignedTime";

// A date that is absent or unreadable counts as yesterday.
bool HasSignedToday() {
  const auto last = DateTime::Parse(LocalSave::GetString(kLastSignedTimeKey));
  // A last date later than today, as after the clock is set back, gives a negative number and
  // counts as signed too.
  return last && DateTime::Today().DaysSince(*last) <= 0;
}

}  // namespace

void SignMgr::Init() {
  for (const RefSign& row : RefSign::Rows()) signInfoList_.push_back({row});
  RefreshList();
}

int SignMgr::SignDay() const { return LocalSave::GetInt(TaskType::SignInDay); }

void SignMgr::RefreshList() {
  const int signDay = SignDay();
  const bool isDue = !HasSignedToday();
  for (SignInfo& info : signInfoList_) {
    const int day = info.refSign.Day;
    if (day <= signDay) {
      info.signState = SignState::Signed;
    } else {
      // With day 3 signed, day 4 opens if today has no signing yet, while day 5 stays locked
      // either way.
      info.signState = isDue && day - 1 == signDay ? SignState::CanSign : SignState::SignLock;
    }
  }
}

const SignInfo* SignMgr::GetSignInfo(int day) const {
  for (const SignInfo& info : signInfoList_) {
    if (info.refSign.Day == day) return &info;
  }
  return nullptr;
}

bool SignMgr::HasCanSign() {
  // The date may have changed since the states were last worked out.
  RefreshList();
  return std::ranges::count(signInfoList_, SignState::CanSign, &SignInfo::signState) > 0;
}

void SignMgr::TrySign(int day) {
  const SignInfo* info = GetSignInfo(day);
  if (!info) Log::Error("signInfo is null:{}", day);
  if (!info || info->signState != SignState::CanSign) return;

  // Saved under the task type, where TaskInfo::Refresh looks for it, so this must come before the
  // TaskValueChange message.
  LocalSave::SetInt(TaskType::SignInDay, day);
  LocalSave::SetString(kLastSignedTimeKey, DateTime::Today().ToString());
  RefreshList();
  Send::SendMsg(SendType::TaskValueChange, TaskType::SignInDay);
  Send::SendMsg(SendType::SignDayChange, day);
  CurrencyMgr& currency = CurrencyMgr::Instance();
  // Set and not added through AddCoin, so the reward doesn't count toward the Earn missions.
  currency.SetGold(currency.Gold() + info->refSign.RewardNum);
}

}  // namespace millrace
