/*
 * Holds the achievements of one factory, passes counts, skips, saves and resets on to each, and
 * caches the profit of the claimed ones. The cache is renewed on loading, on a claim through
 * CheckProfit, and on Reset.
 */
#include "economy/achievements/achievement_info.h"

#include "foundation/messages/send.h"

namespace millrace {

void AchievementInfo::InitAchievement(const RefAchievement& row) {
  // Each entry keeps a reference to this object. A deque leaves its elements in place when it
  // grows at the end, so pointers to earlier entries stay valid.
  dataList_.emplace_back(*this, row);
  totalProfit_ = ClaimedProfit();
}

float AchievementInfo::ClaimedProfit() const {
  float sum = 0;
  for (const AchievementData& data : dataList_) {
    if (data.State() == AchievementState::Complete) sum += data.refAchievement.Profit;
  }
  return sum;
}

void AchievementInfo::CheckProfit() {
  const float sum = ClaimedProfit();
  // Exact comparison works here, as the same profits added in the same order give the same float.
  if (sum == totalProfit_) return;
  totalProfit_ = sum;
  Send::SendMsg(SendType::AchievementProfitChange);
}

void AchievementInfo::AddAchievement(AchievementType type, int productID, int value) {
  for (AchievementData& data : dataList_) data.AddValue(type, productID, value);
}

void AchievementInfo::Skip() {
  for (AchievementData& data : dataList_) data.Skip();
}

void AchievementInfo::SaveData() const {
  for (const AchievementData& data : dataList_) data.SaveData();
}

void AchievementInfo::Reset() {
  for (AchievementData& data : dataList_) data.Reset();
  // Nothing is Complete any more, so the sum is 0; unlike CheckProfit this sends no message.
  totalProfit_ = 0;
}

}  // namespace millrace
