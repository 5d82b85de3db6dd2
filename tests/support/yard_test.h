#pragma once

#include "economy/factory/factory_info.h"
#include "support/game_test.h"
#include "support/test_station.h"
#include "world/factory_view.h"
#include "world/factory_view_mgr.h"

namespace millrace {

// The real first factory with the tutorial behind it. Unless a test says otherwise it has no truck,
// station or worker, so nothing happens in it but what the test begins.
class YardTest : public GameTest {
 protected:
  ~YardTest() override {
    if (!stations_.empty()) Factory().ClearData();
  }

  // `prefs` are script lines that come before the start. Returns once the ground can be walked.
  void StartYard(const std::string& prefs = {}) {
    Play("set int NQ_TUTORIAL_ID 107\n" + prefs + "\nstart\nwait 0.5");
  }

  static FactoryView& Factory() { return *FactoryViewMgr::Instance().currentFactoryView; }
  static double Coin() { return Factory().FactoryInfo->Coin(); }

  // Unlocks that floor behind the world's back, and puts a TestStation in its place.
  TestStation& AddStation(int localFloorID, Vec3 position) {
    FactoryViewMgr::Instance().ClearMsg();
    FloorInfo* floor = Factory().FactoryInfo->GetFloorInfoFromLocalID(localFloorID);
    if (floor->State() != FloorState::Unlock) floor->UpgradeSuccess();
    const Handle<Node> node = SpawnYaml(TestStation::kYaml);
    node->SetPosition(position);
    TestStation& station =
        *stations_.emplace_back(FloorView::Create<TestStation>(node, &Factory()));
    station.SetData(floor, 0);
    station.Refresh();
    Factory().floorViewDic.emplace_back(floor->RefFloor().FloorID, &station);
    return station;
  }

 private:
  std::vector<std::unique_ptr<TestStation>> stations_;
};

}  // namespace millrace
