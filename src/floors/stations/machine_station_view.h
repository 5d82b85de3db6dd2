#pragma once

#include "floors/stations/station_view.h"

namespace millrace {

class WoodInConveyorViewBase;

// A station with one machine for each upgrade step, the children of "CoreMachine": floors 2, 4 and
// 6.
class MachineStationView : public StationView {
 public:
  static constexpr int kMachineCount = 6;

  int GetWorkerCapacityCurWoodCount() const override {
    return Group(kWorkerGroup).WorkerSubmitWoodCount();
  }
  int GetWorkerCapacityMaxWoodCount() const override { return Group(kWorkerGroup).MaxWoodCount(); }

 protected:
  struct BuildUp {
    std::string_view houseBuild;  // The path of the model that plays in place of "house/model".
    float cameraSize;
    float seconds;  // Until the machines rise.
  };

  MachineStationView(Node* itemGO, FactoryView* factoryView, const BuildUp& buildUp);

  // For a constructor: makes the next storage group of the racks at these paths below the machine
  // root, and has the build-up raise them.
  void AddRacks(std::initializer_list<std::string_view> paths, Node* maxTip);
  // For a constructor: has that node rise with the machines.
  void AddRiser(Node* node) { RiseAt(buildSeconds_, node); }

  // Null past the last one.
  Handle<Node> MachineNode(int index) const { return coreMachineTrans_->Child(index); }
  // Pays for an item that has just left a machine.
  void PayFor(const WoodInConveyorViewBase* product) const;
  // At the end of a belt: into the first group of that floor, or else into the river beside it.
  void PassOn(WoodInConveyorViewBase* product, int localFloorID, float colSize) const;

 private:
  const float buildSeconds_;
  const Handle<Node> coreMachineTrans_;
};

}  // namespace millrace
