/*
 * Routes achievement messages to the factory they concern and answers questions about profit and
 * progress. InitDic builds a map from factory ID to AchievementInfo out of the table, and InitMsg
 * then subscribes to saving and counting. Lookups by factory ID treat a factory without
 * achievements as an empty one.
 */
#include "economy/achievements/achievement_mgr.h"

#include "economy/factory/factory_mgr.h"
#include "economy/factory/world_factories.h"
#include "foundation/messages/send.h"

namespace millrace {

void AchievementMgr::Init() {
  InitDic();
  InitMsg();
}

void AchievementMgr::InitDic() {
  for (const RefAchievement& row : RefAchievement::Rows()) {
    // One row serves each factory of its world, with a count of its own in each.
    for (const int id : FactoryIDsOf(RefWorld::GetRef(row.WorldID))) {
      // The first id is the key and the second the constructor's argument. try_emplace builds the
      // info in place, as it can't be copied, or returns the one already there. A second InitDic
      // would therefore add the rows twice.
      infoDic_.try_emplace(id, id).first->second.InitAchievement(row);
    }
  }
}

void AchievementMgr::InitMsg() {
  Send::RegisterMsg(SendType::SaveGame, this, &AchievementMgr::SaveData);
  Send::RegisterMsg(SendType::AddAchievement, this, &AchievementMgr::OnAddAchievement);
}

void AchievementMgr::OnAddAchievement(const Payload& payload) {
  // The payload holds the type, the product ID, the amount and the factory ID, in this order.
  const auto found = infoDic_.find(payload.Get<int>(3));
  if (found == infoDic_.end()) return;
  found->second.AddAchievement(payload.Get<AchievementType>(0), payload.Get<int>(1),
                               payload.Get<int>(2));
}

float AchievementMgr::GetProfit(int factoryID) const {
  const auto found = infoDic_.find(factoryID);
  return found == infoDic_.end() ? 0 : found->second.TotalProfit();
}

std::vector<AchievementData*> AchievementMgr::GetDataList() {
  std::vector<AchievementData*> list;
  const auto found = infoDic_.find(FactoryMgr::Instance().CurFactoryID());
  if (found == infoDic_.end()) return list;
  // The pointers lead into the infos' own deques, so changes made through them are changes to the
  // real entries.
  for (AchievementData& data : found->second.DataList()) list.push_back(&data);
  return list;
}

int AchievementMgr::GetCanCompleteCount() {
  return static_cast<int>(std::ranges::count_if(GetDataList(), &AchievementData::CanComplete));
}

void AchievementMgr::Skip(int factoryID) {
  for (auto& [id, info] : infoDic_) {
    // The given factory itself is spared: Skip(3) touches 1 and 2 but not 3.
    if (id < factoryID) info.Skip();
  }
}

void AchievementMgr::SaveData() {
  for (const auto& [id, info] : infoDic_) info.SaveData();
}

void AchievementMgr::Reset() {
  for (auto& [id, info] : infoDic_) info.Reset();
}

}  // namespace millrace
