#include "foundation/tables/ref_rows.h"

#include "foundation/tables/ref_line.h"

namespace millrace {

void RefFloor::LoadByLine(const RefLine& line) {
  FloorID = line.GetInt("FloorID");
  Factory = line.GetInt("Factory");
  GrindRate = line.GetInt("GrindRate");
  UnlockTime = static_cast<float>(line.GetInt("UnlockTime"));
  FactoryType = line.GetEnum<millrace::FactoryType>("FactoryType");
  ProductID = line.GetInt("ProductID");
  ProductType = line.GetEnum<LineProductType>("ProductType");
  TipModel = line.GetInt("TipModel");
}

void RefProduct::LoadByLine(const RefLine& line) {
  Lv = line.GetInt("Lv");
  Speed = line.GetFloat("Speed");
}

void RefUnits::LoadByLine(const RefLine& line) {
  UnitsID = line.GetInt("UnitsID");
  Part = line.GetString("Part");
}

void RefWorld::LoadByLine(const RefLine& line) {
  Index = line.GetInt("Index");
  WorldID = line.GetInt("WorldID");
  WorldName = line.GetString("MapName");
  StartFactory = line.GetInt("StartFactory");
  EndFactory = line.GetInt("EndFactory");
}

void RefMap::LoadByLine(const RefLine& line) {
  Index = line.GetInt("Index");
  MapName = line.GetString("MapName");
  ShowZoo = line.GetBool("ShowZoo");
  FactoryType = line.GetEnum<millrace::FactoryType>("FactoryType");
}

void RefCEO::LoadByLine(const RefLine& line) {
  Index = line.GetInt("Index");
  Name = line.GetString("Name");
  Skills = line.GetString("Skills");
  Probability = line.GetInt("Probability");
  Cost = line.GetInt("Cost");
  Icon = line.GetString("Icon");
  Desc = line.GetString("Desc");
  BuildingID = line.GetInt("BuildingID");
  BuildingName = line.GetString("BuildingName");
}

void RefCEOSkill::LoadByLine(const RefLine& line) {
  Index = line.GetInt("Index");
  CEOSkillType = line.GetEnum<millrace::CEOSkillType>("CEOSkillType");
  Desc = line.GetString("Desc");
  Add = line.GetFloat("Add");
}

void RefBoost::LoadByLine(const RefLine& line) {
  Index = line.GetInt("Index");
  BoostType = line.GetEnum<millrace::BoostType>("BoostType");
  Multiple = line.GetFloat("Multiple");
  Time = line.GetInt("Time");
  IconStr = line.GetString("IconStr");
}

void RefShop::LoadByLine(const RefLine& line) {
  ItemId = line.GetInt("ItemId");
  UnLockType = line.GetEnum<millrace::UnLockType>("UnLockType");
  ItemType = line.GetEnum<millrace::ItemType>("ItemType");
  Param = line.GetInt("Param");
  Value = line.GetInt("Value");
  Desc = line.GetString("Desc");
}

void RefMission::LoadByLine(const RefLine& line) {
  MissionId = line.GetInt("MissionId");
  MissionType = line.GetEnum<millrace::MissionType>("MissionType");
  MissionMethod = line.GetEnum<millrace::MissionMethod>("MissionMethod");
  FactorId = line.GetInt("FactorId");
  Condition = line.GetInt("Condition");
  Desc = line.GetString("Desc");
  RewardType = line.GetEnum<millrace::RewardType>("RewardType");
  RewardValue = line.GetInt("RewardValue");
}

void RefSpin::LoadByLine(const RefLine& line) {
  Index = line.GetInt("Index");
  RewardType = line.GetEnum<millrace::RewardType>("RewardType");
  Value = line.GetInt("Value");
  Probability = line.GetInt("Probability");
}

void RefUpgrade::LoadByLine(const RefLine& line) {
  Index = line.GetInt("Index");
  WorldID = line.GetInt("WorldID");
  UpgradeType = line.GetEnum<millrace::UpgradeType>("UpgradeType");
  Name = line.GetString("Name");
  Icon = line.GetString("Icon");
  Desc = line.GetString("Desc");
  BaseCost = line.GetInt("BaseCost");
  Profit = line.GetFloat("Profit");
  ProfitType = line.GetEnum<millrace::ProfitType>("ProfitType");
  Max = line.GetInt("Max");
  GrindRate = line.GetFloat("GrindRate");
}

void RefAchievement::LoadByLine(const RefLine& line) {
  Index = line.GetInt("Index");
  WorldID = line.GetInt("WorldID");
  AchievementType = line.GetEnum<millrace::AchievementType>("AchievementType");
  Desc = line.GetString("Desc");
  ProductID = line.GetInt("ProductID");
  Condition = line.GetInt("Condition");
  Profit = line.GetFloat("Profit");
  Difficulty = line.GetFloat("Difficulty");
}

void RefTipGift::LoadByLine(const RefLine& line) {
  Index = line.GetInt("Index");
  TipGiftType = line.GetEnum<millrace::TipGiftType>("TipGiftType");
  Desc = line.GetString("Desc");
}

void RefTipGuide::LoadByLine(const RefLine& line) {
  Index = line.GetInt("Index");
  TipGuideType = line.GetEnum<millrace::TipGuideType>("TipGuideType");
  IconStr = line.GetString("IconStr");
  Desc = line.GetString("Desc");
  TipGuildShowType = line.GetEnum<millrace::TipGuildShowType>("TipGuildShowType");
  Time = line.GetFloat("Time");
}

void RefHouseData::LoadByLine(const RefLine& line) {
  Index = line.GetInt("Index");
  houseDataType = line.GetEnum<HouseDataType>("HouseDataType");
  InitLevel = line.GetInt("InitLevel");
  MaxLevel = line.GetInt("MaxLevel");
  CostMul = line.GetFloat("CostMul");
  Desc = line.GetString("Desc");
  Icon = line.GetString("Icon");
}

void RefTruckData::LoadByLine(const RefLine& line) {
  Index = line.GetInt("Index");
  Spd = line.GetFloat("Spd");
}

void RefSign::LoadByLine(const RefLine& line) {
  Day = line.GetInt("Day");
  RewardType = line.GetEnum<millrace::RewardType>("RewardType");
  RewardNum = line.GetInt("RewardNum");
}

void RefTask::LoadByLine(const RefLine& line) {
  TaskId = line.GetInt("TaskId");
  TaskType = line.GetEnum<millrace::TaskType>("TaskType");
  Condition = line.GetInt("Condition");
}

}  // namespace millrace
