#pragma once

#include "floors/stations/build_view_2_input_conveyor_view.h"
#include "floors/stations/machine_station_view.h"
#include "floors/trucks/road_traffic.h"
#include "floors/trucks/truck_unlock_ui.h"
#include "roads/spline_path.h"

namespace millrace {

// Floor 4, the drill shop. A robot arm hands the beams of floor 2 to its drills, and what they make
// is boxed on a rack by the road. The road and its trucks, those of floor 10 too, belong to it.
class BuildView_2 final : public MachineStationView {
 public:
  static constexpr int kLocalFloorID = 4;
  static constexpr int kInputGroup = 0;
  static constexpr int kOutputGroup = 1;

  BuildView_2(Node* itemGO, FactoryView* factoryView);

  void SetData(millrace::FloorInfo* floorInfo, float height) override;
  void ClearData() override;
  void RefreshAnimSpeed() override;
  void RefreshUI() override;
  // Adds the lay-by of floor 10 once that is unlocked.
  void RefreshRoadView();

  CapacityGroupView& GetOutputCapacityView() const { return Group(kOutputGroup); }

  // Null when the station has no such drill now.
  WoodMachineView_2* Drill(int index) const;
  // The index of the first idle drill after the one that was started last.
  std::optional<int> GetIdleWoodMachine() const;
  void StartDrill(int index);

  BuildView2_InputConveyorView inputConveyorView;
  RoadTraffic traffic;

 private:
  void UpdateStation() override;
  std::unique_ptr<IWoodMachine> CreateWoodCoreMachineView(int index) override;
  void OnWoodComplete(const TransData& output);
  void WoodInConveyorComplete(WoodInConveyorViewBase* piece);
  void RefreshTruckUnlockUI();
  void OnADClick();
  void UpgradeTrucks(bool isAD);

  const SplinePath convey2_path_;  // From the drills to the rack.
  const Handle<Node> road_1_;
  const Handle<Node> road_2_;
  TruckUnlockUI truckUnlockUI_;
  BuildInfo_2* buildInfo_2_ = nullptr;    // Stays set after ClearData, for an ad that ends late.
  std::vector<Tween> delayAddTweenList_;  // The boxes that are being packed.
  int searchIdleMachineStartIndex_ = 0;
};

}  // namespace millrace
