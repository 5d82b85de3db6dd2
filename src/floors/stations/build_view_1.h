#pragma once

#include "floors/stations/machine_station_view.h"
#include "roads/spline_path.h"

namespace millrace {

// Floor 2, the sawmill. Its saws make beams of the logs that workers bring, and a belt takes those
// to floor 4, or into the river when that has no room.
class BuildView_1 final : public MachineStationView {
 public:
  BuildView_1(Node* itemGO, FactoryView* factoryView);

 private:
  std::unique_ptr<IWoodMachine> CreateWoodCoreMachineView(int index) override;
  void OnWoodComplete(const TransData& output);

  const SplinePath convey1_path_;
};

}  // namespace millrace
