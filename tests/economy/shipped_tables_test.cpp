/*
 * Loads the real data tables, starts the economy on them and checks the properties that the game
 * logic depends on. Reading the rows directly shows gaps, order and cross-references, while buying
 * things through the managers shows where prices and bonuses end up at their highest levels. The
 * tables are loaded first, because the managers are set up from them. A change to a table that
 * breaks one of these rules fails here and not during play.
 */
#include <set>

#include "economy/ceos/ceo_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/init_economy.h"
#include "economy/research/upgrade_mgr.h"
#include "engine/core/format.h"
#include "engine/ui/graphics/sprite.h"
#include "foundation/local_asset_mgr.h"
#include "foundation/tables/ref_data_mgr.h"
#include "foundation/tool_mgr.h"
#include "support/engine_test.h"

namespace millrace {

namespace {

// What the code relies on in assets/refdata/. A row that is dropped, or that refers to one that is
// missing, logs an error while the economy starts, which fails every test here.
class ShippedTablesTest : public EngineTest {
 protected:
  ShippedTablesTest() {
    RefDataMgr::Instance().LoadAll();
    InitEconomy();
  }

  static int FactoryCount() { return RefWorld::GetRef(FactoryMgr::kFirstWorldID)->EndFactory; }
  static void ExpectSprite(const std::string& name) {
    EXPECT_TRUE(Sprite::Find("Atlas/UI/" + name)) << name;
  }
  // Formatting must succeed with count arguments and fail with one fewer, so the text uses its
  // last argument and none beyond it. Skipped placeholders before the last one are not noticed.
  static void ExpectPlaceholders(const std::string& text, int count) {
    EXPECT_TRUE(TryFormat(text, FormatArgs(count, 0))) << text;
    EXPECT_FALSE(TryFormat(text, FormatArgs(count - 1, 0))) << text;
  }
};

TEST_F(ShippedTablesTest, EveryFactoryHasItsFloorsAndAMap) {
  ASSERT_EQ(std::ssize(RefFloor::cacheMap()), 10 * FactoryCount());
  // Ids run from 1 without gaps, ten to a factory: (10 + 9) / 10 = 1 and (11 + 9) / 10 = 2. Odd
  // ids are trucks, even ids are stations.
  int id = 0;
  for (const RefFloor& floor : RefFloor::Rows()) {
    EXPECT_EQ(floor.FloorID, ++id);
    EXPECT_EQ(floor.Factory, (id + 9) / 10);
    EXPECT_GE(floor.GrindRate, 1) << id;
    EXPECT_TRUE(id % 2 == 0 || floor.UnlockTime == 0) << "a truck's row shows no countdown: " << id;
    const RefMap* map = RefMap::Find(floor.Factory);
    EXPECT_TRUE(map && LocalAssetMgr::Instance().Load_Prefab("Factory/" + map->MapName)) << id;
  }
}

TEST_F(ShippedTablesTest, FloorsSpeedUpAndTrucksCanDropWhatTheyStore) {
  float speed = 0;
  for (int level = 1; level <= FloorInfo::MAX_FLOOR_LEVEL; ++level) {
    ASSERT_TRUE(RefProduct::Find(level));
    EXPECT_GT(RefProduct::Find(level)->Speed, speed);
    speed = RefProduct::Find(level)->Speed;
  }
  // After the loop speed holds the value of the top level, the fastest there is, and the truck
  // check below uses it too.
  EXPECT_LE(speed, 4) << "the income bar would overflow";
  for (const RefTruckData& truck : RefTruckData::Rows()) {
    EXPECT_THAT(truck.Spd * speed / 2, testing::AllOf(testing::Gt(0), testing::Lt(5)));
  }
}

TEST_F(ShippedTablesTest, EveryAmountHasASuffixOfItsOwn) {
  std::set<std::string> texts;
  // A double reaches about 1.8e308, so 102 groups of three digits, up to 1e306, name every finite
  // amount.
  for (int thousands = 1; thousands <= 102; ++thousands) {
    const std::string_view suffix = ToolMgr::GetUnit(thousands);
    EXPECT_TRUE(!suffix.empty() && texts.emplace(suffix).second) << thousands;
  }
}

TEST_F(ShippedTablesTest, TheHouseSuitsTheTutorialAndTheWindow) {
  const auto lines =
      FactoryMgr::Instance().GetCurrentFactory()->factoryHouseInfo.GetHouseDataList();
  ASSERT_EQ(lines.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i]->Type(), static_cast<HouseDataType>(i + 1));
    EXPECT_FALSE(lines[i]->IsMax());
    // The first line must be free and the other two must not be, so a player without gold can buy
    // just that one.
    EXPECT_EQ(lines[i]->GetCost() == 0, i == 0);
  }
  EXPECT_GE(lines[2]->GetValue(), 1);
}

TEST_F(ShippedTablesTest, AllCEOsTogetherMakeNothingFree) {
  CEOMgr& ceos = CEOMgr::Instance();
  for (CEOInfo& ceo : ceos.InfoList()) {
    EXPECT_GT(ceo.refCEO.Probability, 0);
    ExpectSprite(ceo.GetCEOIcon());
    while (!ceo.IsMax()) ceo.Upgrade(true);
  }
  for (const RefCEOSkill& skill : RefCEOSkill::Rows()) {
    using enum CEOSkillType;
    const auto type = skill.CEOSkillType;
    EXPECT_EQ(skill.Add > 0, type == AwayTime || type == AwayProfit || type == Profits);
    // Discounts are negative additions, and -1 would take off the whole price or time. The sum has
    // to be read after the loop above has brought the CEOs to their top level.
    EXPECT_GT(ceos.GetTypeAddition(type), -1);
    ExpectPlaceholders(skill.Desc, 1);
  }
}

TEST_F(ShippedTablesTest, ResearchCoversEveryEffectAndCanBeFinishedInItsFactory) {
  UpgradeMgr& research = UpgradeMgr::Instance();
  // Each research level has to cost less than the first floor of the second factory.
  const double nextFactory = FactoryMgr::Instance().Factories()[1]->Floors()[0]->GetUnlockCost();
  for (const UpgradeType type : EnumMembers<UpgradeType>()) {
    for (UpgradeInfo* line : research.GetTypeList(type)) {
      EXPECT_GE(line->refUpgrade.Index, 1);
      ExpectSprite(line->refUpgrade.Icon);
      ExpectPlaceholders(line->refUpgrade.Desc, 1);
      for (; !line->IsMax(); line->Upgrade(true)) EXPECT_LT(line->GetCost(), nextFactory);
    }
  }
  // The lines are now at their top level, so these are the strongest values an effect can reach.
  for (const ProfitType type : EnumMembers<ProfitType>()) {
    EXPECT_GT(research.GetProfit(type), 0) << EnumName(type);
  }
  EXPECT_LT(research.GetProfit(ProfitType::ResearchCost), 1);
  EXPECT_LT(research.GetProfit(ProfitType::GoldProduct), 3.6f) << "chests would come every frame";
}

TEST_F(ShippedTablesTest, EveryStationHasAnAchievementWorthClaiming) {
  std::set<int> products;
  for (const RefAchievement& row : RefAchievement::Rows()) {
    products.insert(row.ProductID);
    EXPECT_GE(row.Index, 1);
    EXPECT_GT(row.Profit, 1);
    // The target is the condition scaled by the difficulty; below 1 it would ask for less than one
    // product.
    EXPECT_GE(row.Difficulty * static_cast<float>(row.Condition), 1);
    ExpectPlaceholders(row.Desc, row.ProductID == 0 ? 1 : 2);
  }
  EXPECT_THAT(products, testing::ElementsAre(0, 2, 4, 6, 8, 10));
}

TEST_F(ShippedTablesTest, MissionsFollowTheFloorsToTheLast) {
  int previous = 0;
  for (const RefMission& row : RefMission::Rows()) {
    SCOPED_TRACE(row.MissionId);
    ASSERT_THAT(row.MissionType, testing::AnyOf(MissionType::UnlockFactory, MissionType::ReachFloor,
                                                MissionType::ReachFloorAny));
    const bool inFactory = row.MissionType == MissionType::ReachFloor;
    EXPECT_EQ(row.FactorId != 0, inFactory);
    EXPECT_TRUE(!inFactory || row.Condition <= 10);
    // Each mission is placed on one scale of floor ids: floor 3 of factory 2 is 3 + 10 = 13, and
    // unlocking factory 2 is its first floor, 11. The missions must climb this scale without ties
    // and end at the last floor.
    int floorID = row.Condition + (inFactory ? 10 * (row.FactorId - 1) : 0);
    if (row.MissionType == MissionType::UnlockFactory) floorID = 10 * row.Condition - 9;
    EXPECT_GT(floorID, std::exchange(previous, floorID));
    EXPECT_GT(row.RewardValue, 0);
    ExpectPlaceholders(row.Desc, inFactory ? 2 : 1);
  }
  EXPECT_EQ(previous, 10 * FactoryCount());
  // Two missions of one type cannot be open together, so equal types here would leave a slot empty
  // at the start.
  EXPECT_NE(RefMission::GetRef(1)->MissionType, RefMission::GetRef(2)->MissionType);
}

TEST_F(ShippedTablesTest, TheShopTheWheelAndTheTipsAllGiveSomething) {
  for (const RefShop& item : RefShop::Rows()) {
    EXPECT_TRUE(item.UnLockType == UnLockType::Diamond && item.Param > 0) << item.ItemId;
    // For a boost the value is the id of a row that must exist; for other items it is an amount.
    EXPECT_TRUE(item.ItemType == ItemType::Boost ? RefBoost::Find(item.Value) != nullptr
                                                 : item.Value > 0);
  }
  for (const RefBoost& boost : RefBoost::Rows()) {
    // The name carries the multiple, so the two must be changed together.
    EXPECT_EQ(EnumName(boost.BoostType), "Boost_x" + FormatNumber(boost.Multiple));
    EXPECT_GT(boost.Time, 0);
  }
  EXPECT_EQ(RefSpin::cacheMap().size(), 8u);
  for (const RefSpin& slot : RefSpin::Rows()) {
    EXPECT_TRUE(slot.RewardType != RewardType::Item && slot.Value > 0 && slot.Probability > 0);
  }
  std::vector<TipGiftType> gifts;
  for (const RefTipGift& gift : RefTipGift::Rows()) gifts.push_back(gift.TipGiftType);
  // One row for each of the two types: a duplicate fails just as a missing one does.
  EXPECT_THAT(gifts, testing::UnorderedElementsAre(TipGiftType::Cash, TipGiftType::GoldProduct));
  EXPECT_GE(RefTipGuide::cacheMap().size(), 2u);
  for (const RefTipGuide& hint : RefTipGuide::Rows()) {
    EXPECT_GT(hint.Time, 0);
    ExpectSprite(hint.IconStr);
  }
}

}  // namespace

}  // namespace millrace
