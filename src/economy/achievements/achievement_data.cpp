#include "economy/achievements/achievement_data.h"

#include "economy/achievements/achievement_info.h"
#include "foundation/send.h"

namespace millrace {

namespace {

constexpr std::string_view kCurValueKey = "AchievementCurValue";
constexpr std::string_view kStateKey = "AchievementState";
constexpr float kDifficultyPerFactory = 0.1f;

}  // namespace

AchievementData::AchievementData(AchievementInfo& achInfo, const RefAchievement& row)
    : refAchievement(row),
      achInfo_(achInfo),
      state_(SaveKey(kStateKey), AchievementState::Doing),
      curValue_(std::max(LocalSave::GetInt(SaveKey(kCurValueKey)), 0)) {
  state_.Load();
}

std::string AchievementData::SaveKey(std::string_view prefix) const {
  return fmt::format("{}_{}_{}", prefix, refAchievement.Index, achInfo_.FactoryID());
}

int AchievementData::GetCondition() const {
  const float difficulty = refAchievement.Difficulty +
                           static_cast<float>(achInfo_.FactoryID() - 1) * kDifficultyPerFactory;
  return TruncToInt(difficulty * static_cast<float>(refAchievement.Condition));
}

float AchievementData::GetProgress() const {
  const int target = GetCondition();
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
  if (CanComplete()) Send::SendMsg(SendType::AchievementCanComplete);
}

void AchievementData::Complete() {
  if (!CanComplete()) return;
  state_.Set(AchievementState::Complete);
  achInfo_.CheckProfit();
  Send::SendMsg(SendType::RefreshAllFloorGain);
}

void AchievementData::Skip() {
  if (State() == AchievementState::Doing) state_.Set(AchievementState::Skip);
}

void AchievementData::SaveData() const { LocalSave::SetInt(SaveKey(kCurValueKey), curValue_); }

void AchievementData::Reset() {
  curValue_ = 0;
  SaveData();
  state_.Set(AchievementState::Doing);
}

}  // namespace millrace
