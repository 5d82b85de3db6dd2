/*
 * Gives economy tests a small, fixed world and the means to run it. The constructor hands over the
 * tables as text, Start loads them and builds the economy from them, and Tick then moves clock and
 * managers together. A test that wants other rows or saved levels sets them before Start. The
 * short accessors reach the live managers, factories and floors.
 */
#pragma once

#include <algorithm>

#include "economy/boosts/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/init_economy.h"
#include "economy/tips/tip_mgr.h"
#include "engine/core/frame_time.h"
#include "support/foundation_test.h"

namespace millrace {

// The economy on small tables of its own, so that no change of balance breaks a test: two
// factories, with a GrindRate of the floor's number and a countdown of 3 minutes on floors 4
// and 11.
class EconomyTest : public FoundationTest {
 protected:
  EconomyTest() {
    std::string floors =
        "FloorID|Factory|GrindRate|UnlockTime|FactoryType|ProductID|ProductType|TipModel";
    // Whole-number division puts ten floors in each factory: (10 + 9) / 10 is 1 and (11 + 9) / 10
    // is 2. The same sum finds the factory in SaveLevel and Floor, so all three have to agree.
    for (int id = 1; id <= 20; ++id) {
      floors += fmt::format("\n{}|{}|{}|{}|Chicken|0|Egg|0", id, (id + 9) / 10,
                            FloorInfo::LocalFloorID(id), id == 4 || id == 11 ? 3 : 0);
    }
    Table("floor", floors);
    std::string speeds = "Lv|Speed";
    for (int level = 1; level <= 25; ++level) speeds += fmt::format("\n{}|{}", level, level);
    Table("product", speeds);
    Table("truckdata", "Index|Spd\n 1|4\n 2|1\n 3|1\n 4|1\n 5|1");
    Table("world",
          "Index|WorldID|MapName|StartFactory|EndFactory\n 100|100|a|1|2\n 105|105|b|1|2\n "
          "109|109|c|1|1");
    Table("housedata", R"(Index|HouseDataType|InitLevel|MaxLevel|CostMul|Desc|Icon
                          1|WorkerCount|0|2|1|-|-
                          2|WorkerSpeed|0|10|2|-|-)");
    Table("ceoskill", R"(Index|CEOSkillType|Desc|Add
                         1|Profits|-|0.5
                         2|FloorTime|-|-0.1
                         3|FloorTime|-|-1
                         4|AwayTime|-|20
                         5|UpgradePrice1|-|-0.25)");
    // The first CEO has skill 1 twice, so effects that add up within one CEO can be tested.
    CEOs({"1,1", "2", "3", "4", "5"});
    Table("boost",
          "Index|BoostType|Multiple|Time|IconStr\n 1|Boost_x2|2|100|-\n 2|Boost_x5|5|400|-");
    Table("upgrade",
          R"(Index|WorldID|UpgradeType|Name|Icon|Desc|BaseCost|Profit|ProfitType|Max|GrindRate
                        1|100|Common|-|-|-|100|0.5|ProductPrice|2|1
                        2|100|Epic|-|-|-|10|0.2|ResearchCost|3|5
                        3|100|Epic|-|-|-|10|1|BoostTime|3|5
                        4|100|Epic|-|-|-|10|0.05|Revenue|3|5
                        5|100|Epic|-|-|-|10|1|GoldProduct|3|5)");
    Table("achievement", R"(Index|WorldID|AchievementType|Desc|ProductID|Condition|Profit|Difficulty
                            1|100|Product|-|2|100|1.5|1
                            2|100|Product|-|0|200|2|1)");
  }

  // One for each list of skills, numbered from 1.
  void CEOs(const std::vector<std::string>& skills) {
    std::string rows = "Index|Name|Skills|Probability|Cost|Icon|Desc|BuildingID|BuildingName";
    for (std::size_t i = 0; i < skills.size(); ++i) {
      rows += fmt::format("\n{}|-|{}|1|10|-|-|0|-", i + 1, skills[i]);
    }
    Table("ceo", rows);
  }

  // The economy is built from the tables, so they have to be loaded first.
  void Start() {
    LoadTables();
    InitEconomy();
  }
  // Without SaveGame, as after a crash.
  void StartAgain() {
    Restart();
    Start();
  }
  // In frames of a quarter of a second, which floats add up exactly.
  void Tick(float seconds) {
    // Runs whole frames only and rounds up: Tick(1) makes four, Tick(0.3) makes two, and 0 makes
    // none. Both clocks move before the managers update, so that all of them see the new time.
    for (float left = seconds; left > 0; left -= 0.25f) {
      now += 0.25;
      FrameTime::Advance(0.25f);
      Factories().Update();
      BoostMgr::Instance().Update();
      TipMgr::Instance().Update();
    }
  }

  // Floor 11 gets the key FLOOR_LEVEL_11_2, its number followed by that of its factory.
  static void SaveLevel(int floorID, int level) {
    Prefs::SetInt(fmt::format("FLOOR_LEVEL_{}_{}", floorID, (floorID + 9) / 10), level);
  }
  static CurrencyMgr& Wallet() { return CurrencyMgr::Instance(); }
  static FactoryMgr& Factories() { return FactoryMgr::Instance(); }
  static FactoryInfo& Factory(int id) { return *Factories().GetFacotryInfoFromID(id); }
  template <class T = FloorInfo>
  static T& Floor(int id) {
    // The id has to be in the tables, as the pointer is not checked. A floor of another type than
    // T throws std::bad_cast.
    return dynamic_cast<T&>(*Factory((id + 9) / 10).GetFloorInfoFromID(id));
  }
  // Counts whole lines that are equal to the text, not lines that contain it.
  long Logged(const std::string& line) const { return std::ranges::count(logLines, line); }
};

}  // namespace millrace
