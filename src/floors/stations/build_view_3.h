#pragma once

#include "floors/stations/machine_station_view.h"
#include "roads/spline_path.h"

namespace millrace {

// Floor 6, the stick mill. Its machines make sticks of the logs that workers bring, and a belt
// takes those to floor 10, or into the river when that has no room.
class BuildView_3 final : public MachineStationView {
 public:
  BuildView_3(Node* itemGO, FactoryView* factoryView);

 private:
  std::unique_ptr<IWoodMachine> CreateWoodCoreMachineView(int index) override;
  void OnWoodComplete(Vec3 output);

  const SplinePath convey_path_;
};

}  // namespace millrace
