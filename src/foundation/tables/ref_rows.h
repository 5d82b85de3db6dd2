#pragma once

// The rows of the reference tables. Each class reads "refdata/<its name without Ref>.tsv", and its
// fields are that file's columns.

#include <string>

#include "foundation/tables/ref_base.h"
#include "foundation/tables/ref_enums.h"

namespace millrace {

// A floor of a factory: ten to each, odd ones harvest and even ones build.
struct RefFloor : RefBase<RefFloor> {
  static constexpr std::string_view kFirstKeyName = "FloorID";
  void LoadByLine(const RefLine& line);

  int FloorID = 0;  // 10 x (factory - 1) + its number in the factory.
  int Factory = 0;
  int GrindRate = 0;
  float UnlockTime = 0;  // Whole minutes.
  millrace::FactoryType FactoryType{};
  int ProductID = 0;
  LineProductType ProductType{};
  int TipModel = 0;
};

// How fast a floor works at each level.
struct RefProduct : RefBase<RefProduct> {
  static constexpr std::string_view kFirstKeyName = "Lv";
  void LoadByLine(const RefLine& line);

  int Lv = 0;
  float Speed = 0;
};

// The suffix for 1000 to the power UnitsID + 1.
struct RefUnits : RefBase<RefUnits> {
  static constexpr std::string_view kFirstKeyName = "UnitsID";
  void LoadByLine(const RefLine& line);

  int UnitsID = 0;
  std::string Part;
};

// A run of factories.
struct RefWorld : RefBase<RefWorld> {
  static constexpr std::string_view kFirstKeyName = "Index";
  void LoadByLine(const RefLine& line);

  int Index = 0;
  int WorldID = 0;
  std::string WorldName;
  int StartFactory = 0;
  int EndFactory = 0;
};

// The look of the factory whose id is Index.
struct RefMap : RefBase<RefMap> {
  static constexpr std::string_view kFirstKeyName = "Index";
  void LoadByLine(const RefLine& line);

  int Index = 0;
  std::string MapName;
  bool ShowZoo = false;
  millrace::FactoryType FactoryType{};
};

// A manager who can be hired.
struct RefCEO : RefBase<RefCEO> {
  static constexpr std::string_view kFirstKeyName = "Index";
  void LoadByLine(const RefLine& line);

  int Index = 0;
  std::string Name;
  std::string Skills;  // Indexes of RefCEOSkill, separated by commas.
  int Probability = 0;
  int Cost = 0;
  std::string Icon;
  std::string Desc;
  int BuildingID = 0;
  std::string BuildingName;
};

// What one level of a manager's skill adds.
struct RefCEOSkill : RefBase<RefCEOSkill> {
  static constexpr std::string_view kFirstKeyName = "Index";
  void LoadByLine(const RefLine& line);

  int Index = 0;
  millrace::CEOSkillType CEOSkillType{};
  std::string Desc;
  float Add = 0;
};

// A multiplier on all coin, for a time.
struct RefBoost : RefBase<RefBoost> {
  static constexpr std::string_view kFirstKeyName = "Index";
  void LoadByLine(const RefLine& line);

  int Index = 0;
  millrace::BoostType BoostType{};
  float Multiple = 0;
  int Time = 0;  // Seconds.
  std::string IconStr;
};

// An item of the shop.
struct RefShop : RefBase<RefShop> {
  static constexpr std::string_view kFirstKeyName = "ItemId";
  void LoadByLine(const RefLine& line);

  int ItemId = 0;
  millrace::UnLockType UnLockType{};
  millrace::ItemType ItemType{};
  int Param = 0;
  int Value = 0;
  std::string Desc;
};

// A scripted mission.
struct RefMission : RefBase<RefMission> {
  static constexpr std::string_view kFirstKeyName = "MissionId";
  void LoadByLine(const RefLine& line);

  int MissionId = 0;
  millrace::MissionType MissionType{};
  millrace::MissionMethod MissionMethod{};
  int FactorId = 0;
  int Condition = 0;
  std::string Desc;
  millrace::RewardType RewardType{};
  int RewardValue = 0;
};

// A slot of the wheel.
struct RefSpin : RefBase<RefSpin> {
  static constexpr std::string_view kFirstKeyName = "Index";
  void LoadByLine(const RefLine& line);

  int Index = 0;
  millrace::RewardType RewardType{};
  int Value = 0;
  int Probability = 0;
};

// A line of research.
struct RefUpgrade : RefBase<RefUpgrade> {
  static constexpr std::string_view kFirstKeyName = "Index";
  void LoadByLine(const RefLine& line);

  int Index = 0;
  int WorldID = 0;
  millrace::UpgradeType UpgradeType{};
  std::string Name;
  std::string Icon;
  std::string Desc;
  int BaseCost = 0;
  float Profit = 0;
  millrace::ProfitType ProfitType{};
  int Max = 0;
  float GrindRate = 0;
};

// A number of products to make.
struct RefAchievement : RefBase<RefAchievement> {
  static constexpr std::string_view kFirstKeyName = "Index";
  void LoadByLine(const RefLine& line);

  int Index = 0;
  int WorldID = 0;
  millrace::AchievementType AchievementType{};
  std::string Desc;
  int ProductID = 0;
  int Condition = 0;
  float Profit = 0;
  float Difficulty = 0;
};

// A gift that turns up in the tip column.
struct RefTipGift : RefBase<RefTipGift> {
  static constexpr std::string_view kFirstKeyName = "Index";
  void LoadByLine(const RefLine& line);

  int Index = 0;
  millrace::TipGiftType TipGiftType{};
  std::string Desc;
};

// A hint that turns up in the tip column.
struct RefTipGuide : RefBase<RefTipGuide> {
  static constexpr std::string_view kFirstKeyName = "Index";
  void LoadByLine(const RefLine& line);

  int Index = 0;
  millrace::TipGuideType TipGuideType{};
  std::string IconStr;
  std::string Desc;
  millrace::TipGuildShowType TipGuildShowType{};
  float Time = 0;  // Seconds before it can show again.
};

// An upgrade line of the house.
struct RefHouseData : RefBase<RefHouseData> {
  static constexpr std::string_view kFirstKeyName = "Index";
  void LoadByLine(const RefLine& line);

  int Index = 0;
  HouseDataType houseDataType{};
  int InitLevel = 0;
  int MaxLevel = 0;
  float CostMul = 0;
  std::string Desc;
  std::string Icon;
};

// The pace of a harvest truck.
struct RefTruckData : RefBase<RefTruckData> {
  static constexpr std::string_view kFirstKeyName = "Index";
  void LoadByLine(const RefLine& line);

  int Index = 0;
  float Spd = 0;
};

// A day of the sign-in calendar. The game ships no such table.
struct RefSign : RefBase<RefSign> {
  static constexpr std::string_view kFirstKeyName = "Day";
  void LoadByLine(const RefLine& line);

  int Day = 0;
  millrace::RewardType RewardType{};
  int RewardNum = 0;
};

// A task that unlocks a shop item. The game ships no such table.
struct RefTask : RefBase<RefTask> {
  static constexpr std::string_view kFirstKeyName = "TaskId";
  void LoadByLine(const RefLine& line);

  int TaskId = 0;
  millrace::TaskType TaskType{};
  int Condition = 0;
};

}  // namespace millrace
