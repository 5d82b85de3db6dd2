#pragma once

#include "economy/saved.h"
#include "engine/core/handle.h"
#include "foundation/tables/ref_rows.h"

namespace millrace {

class AchievementInfo;

enum class AchievementState { Doing = 1, Skip, Complete };

// One achievement of one factory: a count of products, and the target at which it can be claimed.
class AchievementData : public Tracked {
 public:
  AchievementData(AchievementInfo& achInfo, const RefAchievement& row);

  AchievementState State() const { return state_.Get(); }
  int CurValue() const { return curValue_; }
  // The target, which is a tenth of the row's Condition higher in each further factory.
  int GetCondition() const;
  float GetProgress() const;
  bool CanComplete() const;

  // Counts in memory until SaveData, and no further once the target is reached.
  void AddValue(AchievementType type, int productID, int value);
  // Claims it; nothing unless CanComplete.
  void Complete();
  void Skip();
  void SaveData() const;
  void Reset();

  const RefAchievement& refAchievement;

 private:
  std::string SaveKey(std::string_view format) const;

  AchievementInfo& achInfo_;
  Saved<AchievementState> state_;
  int curValue_;
};

}  // namespace millrace
