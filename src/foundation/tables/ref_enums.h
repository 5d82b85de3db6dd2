#pragma once

// The enumerations whose member names are written in table cells. An empty cell gives 0, also
// where that is no member.

#include "engine/core/names.h"

namespace millrace {

enum class FactoryType { Chicken = 1, Cow, Sheep };
BOOST_DESCRIBE_ENUM(FactoryType, Chicken, Cow, Sheep)

enum class LineProductType { Egg = 1, Milk, Wool };
BOOST_DESCRIBE_ENUM(LineProductType, Egg, Milk, Wool)

enum class MissionType {
  Null,
  UnlockFactory,
  ReachFloor,
  ReachFloorAny,
  PlayTime = 100,
  Earn = 200,
  Spend = 300
};
BOOST_DESCRIBE_ENUM(MissionType, Null, UnlockFactory, ReachFloor, ReachFloorAny, PlayTime, Earn,
                    Spend)

BOOST_DEFINE_ENUM_CLASS(CEOSkillType, AwayTime, AwayProfit, UpgradePrice1, UpgradePrice2, Profits,
                        FactorTime, FloorTime)
BOOST_DEFINE_ENUM_CLASS(BoostType, Boost_x2, Boost_x4, Boost_x5, Boost_x10, Boost_x20, Boost_x50,
                        Boost_x100, Boost_x500, Boost_x1000)
BOOST_DEFINE_ENUM_CLASS(UnLockType, None, Gold, Task, AD, Diamond)
BOOST_DEFINE_ENUM_CLASS(ItemType, TimeWarp, Boost)
BOOST_DEFINE_ENUM_CLASS(MissionMethod, Global, Single)
BOOST_DEFINE_ENUM_CLASS(RewardType, Coin, Item, Diamond)
BOOST_DEFINE_ENUM_CLASS(UpgradeType, Common, Epic)
BOOST_DEFINE_ENUM_CLASS(ProfitType, ConveyorSpeed, ProductPrice, Efficiency, Revenue,
                        AutoCollectTime, BoostTime, ResearchCost, GoldProduct, FreeCash)
BOOST_DEFINE_ENUM_CLASS(AchievementType, Product)
BOOST_DEFINE_ENUM_CLASS(TipGiftType, None, Cash, GoldProduct)
BOOST_DEFINE_ENUM_CLASS(TipGuideType, Upgrade, Research, Achievement, Mission, Farm, Shop, GoldItem,
                        Spin)
BOOST_DEFINE_ENUM_CLASS(TipGuildShowType, Sigle, Random)
BOOST_DEFINE_ENUM_CLASS(HouseDataType, None, WorkerCount, WorkerSpeed, WorkerCapacity)
BOOST_DEFINE_ENUM_CLASS(TaskType, Nothing, SignInDay, GradeNum, BestScore, GameTimes, ReliveTimes)

}  // namespace millrace
