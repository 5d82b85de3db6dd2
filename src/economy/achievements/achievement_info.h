#pragma once

#include <deque>

#include "economy/achievements/achievement_data.h"

namespace millrace {

// The achievements of one factory, and the profit of those that are claimed.
class AchievementInfo {
 public:
  explicit AchievementInfo(int factoryID) : factoryID_(factoryID) {}
  AchievementInfo(const AchievementInfo&) = delete;

  void InitAchievement(const RefAchievement& row);

  int FactoryID() const { return factoryID_; }
  std::deque<AchievementData>& DataList() { return dataList_; }
  float TotalProfit() const { return totalProfit_; }

  void AddAchievement(AchievementType type, int productID, int value);
  // Sums the profit again, and announces a change.
  void CheckProfit();
  void Skip();
  void SaveData() const;
  void Reset();

 private:
  float ClaimedProfit() const;

  int factoryID_;
  std::deque<AchievementData> dataList_;
  float totalProfit_ = 0;
};

}  // namespace millrace
