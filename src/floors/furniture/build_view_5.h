#pragma once

#include "floors/furniture/wood_machine_view_5.h"
#include "floors/stations/station_view.h"
#include "floors/trucks/truck_unlock_ui.h"

namespace millrace {

class BuildInfo_2;

// Floor 10, the furniture works. Robots build chairs and tables of floor 6's sticks and floor 8's
// pads, and road trucks fetch them in boxes. Workers bring nothing here.
class BuildView_5 final : public StationView {
 public:
  static constexpr int kLocalFloorID = 10;
  static constexpr int kStickGroup = 0;
  static constexpr int kPadGroup = 1;
  static constexpr int kBoxGroup = 2;

  BuildView_5(Node* itemGO, FactoryView* factoryView);

  void SetData(millrace::FloorInfo* floorInfo, float height) override;
  void ClearData() override;
  void RefreshUI() override;

  WoodMachineView_5 woodMachineView_5;

 private:
  void UpdateStation() override { woodMachineView_5.Update(); }
  void RefreshWoodMachine() override;
  bool CanAddTruck() const;
  void RefreshTruckUnlockUI();
  void OnADClick();

  BuildInfo_2* buildInfo_2_ = nullptr;  // Floor 4, which keeps this floor's fleet too.
  TruckUnlockUI truckUnlockUI_;
};

}  // namespace millrace
