/*
 * Keeps the count and the state of one achievement in one factory, under save keys made of the
 * row's index and the factory's ID. AddValue counts while the state is Doing and sends a message
 * when the target is reached. Complete then claims it and has the owning AchievementInfo sum its
 * profit anew. The count reaches the save only through SaveData, which Reset calls too.
 */
#include "economy/achievements/achievement_data.h"

#include "economy/achievements/achievement_info.h"
#include "foundation/messages/send.h"

namespace millrace {

namespace {

constexpr std::string_view ACHIEVEMENT_CUR_VALUE_KEY = "AchievementCurValue_{0}_{1}";
constexpr std::string_view ACHIEVEMENT_STATE_KEY = "AchievementState_{0}_{1}";
constexpr float kDifficultyPerFactory = 0.1f;

}  // namespace

// SaveKey reads refAchievement and achInfo_, so the class must declare both before state_ and
// curValue_. A negative saved count starts at 0.
AchievementData::AchievementData(AchievementInfo& achInfo, const RefAchievement& row)
    : refAchievement(row),
      achInfo_(achInfo),
      state_(SaveKey(ACHIEVEMENT_STATE_KEY), AchievementState::Doing),
      curValue_(std::max(LocalSave::GetInt(SaveKey(ACHIEVEMENT_CUR_VALUE_KEY)), 0)) {
  state_.Load();
  // A state that is none of the three could neither count nor be claimed.
  if (State() < AchievementState::Doing || State() > AchievementState::Complete) {
    state_.Set(AchievementState::Doing);
  }
}

std::string AchievementData::SaveKey(std::string_view format) const {
  return fmt::format(fmt::runtime(format), refAchievement.Index, achInfo_.FactoryID());
}

// The result is cut to a whole number: Difficulty 1 and Condition 12 in factory 3 give 1.2 * 12 =
// 14.4, so 14.
int AchievementData::GetCondition() const {
  const float difficulty = refAchievement.Difficulty +
                           static_cast<float>(achInfo_.FactoryID() - 1) * kDifficultyPerFactory;
  return TruncToInt(difficulty * static_cast<float>(refAchievement.Condition));
}

float AchievementData::GetProgress() const {
  const int target = GetCondition();
  // A target of 0 or less counts as reached, which also avoids the division. The result can pass
  // 1, as the last amount counted may overshoot.
  return target > 0 ? static_cast<float>(curValue_) / static_cast<float>(target) : 1;
}

bool AchievementData::CanComplete() const {
  return State() == AchievementState::Doing && curValue_ >= GetCondition();
}

void AchievementData::AddValue(AchievementType type, int productID, int value) {
  const bool matches = type == refAchievement.AchievementType &&
                       (refAchievement.ProductID == 0 || refAchievement.ProductID == productID);
  if (!matches || State() != AchievementState::Doing || CanComplete()) return;
  curValue_ += value;
  // Sent once per target: with a target of 10, adding 5 to 8 gives 13 and sends it, and the next
  // call returns above.
  if (CanComplete()) Send::SendMsg(SendType::AchievementCanComplete);
}

void AchievementData::Complete() {
  if (!CanComplete()) return;
  // Must come before CheckProfit, which sums only what is Complete.
  state_.Set(AchievementState::Complete);
  achInfo_.CheckProfit();
  Send::SendMsg(SendType::RefreshAllFloorGain);
}

// Also gives up an achievement that has reached its target but isn't claimed; its profit is then
// never counted.
void AchievementData::Skip() {
  if (State() == AchievementState::Doing) state_.Set(AchievementState::Skip);
}

void AchievementData::SaveData() const {
  LocalSave::SetInt(SaveKey(ACHIEVEMENT_CUR_VALUE_KEY), curValue_);
}

void AchievementData::Reset() {
  curValue_ = 0;
  SaveData();
  state_.Set(AchievementState::Doing);
}

}  // namespace millrace
