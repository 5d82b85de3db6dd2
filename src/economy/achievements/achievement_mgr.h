#pragma once

#include <map>
#include <vector>

#include "economy/achievements/achievement_info.h"
#include "foundation/messages/payload.h"
#include "foundation/singletons/listening_singleton.h"

namespace millrace {

// Counts what the floors produce toward each factory's achievements.
class AchievementMgr : public ListeningSingleton<AchievementMgr> {
 public:
  // InitDic, then InitMsg.
  void Init();
  void InitDic();
  void InitMsg();
  void Reset();

  // What the floors of that factory multiply their gain by, once it is above 1.
  float GetProfit(int factoryID) const;
  // Of the current factory, in the table's order.
  std::vector<AchievementData*> GetDataList();
  int GetCanCompleteCount();
  // Gives up what is still open in the factories before that one.
  void Skip(int factoryID);
  void SaveData();

 private:
  void OnAddAchievement(const Payload& payload);

  std::map<int, AchievementInfo> infoDic_;
};

}  // namespace millrace
