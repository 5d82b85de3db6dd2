#pragma once

#include <fmt/format.h>

#include <map>

#include "economy/factory/build_info.h"
#include "economy/factory/factory_mgr.h"
#include "floors/stations/station_view.h"
#include "foundation/messages/send.h"
#include "support/yard_test.h"

namespace millrace {

// Real stations. Without harvest trucks or workers all coin is theirs, and all wood comes from the
// test.
class StationTest : public YardTest {
 protected:
  void StartWith(const std::map<int, int>& levelByFloor, std::string prefs = {}) {
    for (const auto& [floor, level] : levelByFloor) {
      prefs += fmt::format("\nset int FLOOR_LEVEL_{}_1 {}", floor, level);
    }
    StartYard(prefs + "\nset int NQ_RECYCLE_MODULE_CAMERA_WORLD_100 1");
    Send::RegisterMsg(SendType::AddAchievement, &listener_, [this](const Payload& payload) {
      if (payload.Get<AchievementType>(0) != AchievementType::Product) return;
      made[payload.Get<int>(1)] += payload.Get<int>(2);
    });
  }

  // A finished factory: every floor up to `floors` at its last level, the house at its top with
  // its workers at `workerSpeed`, and that many road trucks of each colour.
  struct Finished {
    int floors = 10;
    int workerSpeed = 10;
    int blueTrucks = 3;
    int redTrucks = 2;
  };
  void StartFinished(const Finished& factory, const std::string& prefs = {}) {
    std::map<int, int> levels;
    for (int floor = 1; floor <= factory.floors; ++floor) levels[floor] = 25;
    StartWith(levels,
              fmt::format("set int HouseData_1_1 20\n"
                          "set int HouseData_2_1 {}\n"
                          "set int HouseData_3_1 10\n"
                          "set int FLOOR_TRUCK_LEVEL_4_1 {}\n"
                          "set int FLOOR_BUILD_5_TRUCK_LEVEL_4_1 {}\n{}",
                          factory.workerSpeed, factory.blueTrucks, factory.redTrucks, prefs));
  }

  template <class T = StationView>
  static T& Station(int floor) {
    return dynamic_cast<T&>(*Factory().GetFloorViewWithID(floor));
  }
  // As far as there is room.
  static void Stock(int floor, int count, int group = 0) {
    Station(floor).Group(group).SetStorageWoodCount(count);
  }
  static void Boost() { Send::SendMsg(SendType::OpenBoost); }
  void LeaveAndReturn() {
    Factory().ClearData();
    Step();
    Factory().SetData(FactoryMgr::Instance().GetCurrentFactory());
  }
  int Count(const std::string& path) { return std::stoi(Play("print count:" + path)); }

  // The coin earned in that time with the rack always full.
  double EarnSupplied(int floor, float seconds) {
    const double before = Coin();
    RunUntil([&] { return Stock(floor, 99), false; }, seconds);
    return Coin() - before;
  }

  std::map<int, int> made;  // Products by floor.

 private:
  Tracked listener_;
};

}  // namespace millrace
