#include "economy/offline_mgr.h"

#include "economy/boosts/boost_mgr.h"
#include "economy/ceos/ceo_mgr.h"
#include "foundation/messages/send.h"
#include "foundation/shell.h"
#include "foundation/time_mgr.h"

namespace millrace {

namespace {

constexpr float kMaxOffTime = 300;  // Seconds that count without a CEO's help.
constexpr int kShowWindowTime = 300;
constexpr float kRewardMul = 0.1f;

}  // namespace

void OfflineMgr::Init() {
  offlineDate_.Load();
  hasInit_ = true;
}

void OfflineMgr::OnPause(bool pause) {
  if (!hasInit_) return;
  const std::int64_t offTime = CountOffTime();
  SetOfflineDate(TimeMgr::Instance().GetTimeStamp());
  if (pause) return;

  Log::Info("OffTime :{}", offTime);
  Send::SendMsg(SendType::OfflineTimeGain, offTime);
  if (offTime >= kShowWindowTime) shell::OpenOfflineWindow(offTime);
}

std::int64_t OfflineMgr::CountOffTime() const {
  if (OfflineDate() == 0) return 0;
  const float extraMinutes = CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayTime);
  const std::int64_t cap = TruncToInt(extraMinutes * kSecondsPerMinute + kMaxOffTime);
  return std::min(TimeMgr::Instance().GetTimeStamp() - OfflineDate(), cap);
}

float OfflineMgr::GetOffTimeRewardMul() const {
  return kRewardMul * (1 + CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayProfit));
}

double OfflineMgr::CountBoostReward(double income, std::int64_t time) const {
  // All boosts start at the moment of leaving and their multiples add up, so each pays for itself
  // while it lasts. The plain income follows the longest.
  double seconds = 0;
  std::int64_t boosted = 0;
  for (const BoostMgr::UseTime& boost : BoostMgr::Instance().GetUseTimeDic()) {
    boosted = std::min(boost.seconds, time);
    seconds += double{boost.multiple} * static_cast<double>(boosted);
  }
  return income * (seconds + static_cast<double>(time - boosted));
}

}  // namespace millrace
