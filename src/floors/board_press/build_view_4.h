#pragma once

#include "floors/board_press/wood_machine_view_4.h"
#include "floors/board_press/wood_machine_view_4_1.h"
#include "floors/stations/station_view.h"

namespace millrace {

// Floor 8, the board press. A press makes one block of every four logs that workers bring, a
// forklift takes the block to the cutter, and the cutter makes eight pads of it. Upgrade steps add
// no machines here: they speed up the press and the forklift.
class BuildView_4 final : public StationView {
 public:
  BuildView_4(Node* itemGO, FactoryView* factoryView);

  void SetData(millrace::FloorInfo* floorInfo, float height) override;
  void ClearData() override;
  void RefreshAnimSpeed() override;
  int GetWorkerCapacityCurWoodCount() const override {
    return Group(kWorkerGroup).WorkerSubmitWoodCount();
  }
  int GetWorkerCapacityMaxWoodCount() const override { return Group(kWorkerGroup).MaxWoodCount(); }

  const Handle<Animator> enterAnim;        // The press's ram.
  const Handle<Animator> pushMachineAnim;  // What pushes a block into the blade.
  WoodMachineView_4_1 woodMachineView_4_1;
  WoodMachineView_4 woodMachineView_4;

 private:
  void UpdateStation() override;
  void RefreshWoodMachine() override;
  void ExtendBuildUp(Sequence buildUp) override;
};

}  // namespace millrace
