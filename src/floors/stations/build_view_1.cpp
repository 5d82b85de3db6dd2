/*
 * Puts each beam a saw finishes on the belt as a pooled item, pays for it at once, and passes it
 * on when the belt ends. Two callbacks drive this: the saw's completion starts the ride, and the
 * end of the ride calls PassOn.
 */
#include "floors/stations/build_view_1.h"

#include "floors/machines/wood_core_machine_view_base.h"
#include "floors/stations/build_view_2.h"
#include "world/factory_view.h"
#include "world/ground/factory_wood_convey_pool_proxy.h"

namespace millrace {
namespace {

constexpr float kBeamLength = 1.2f;

}  // namespace

BuildView_1::BuildView_1(Node* itemGO, FactoryView* factoryView)
    : MachineStationView(itemGO, factoryView,
                         {.houseBuild = "house/house_1_build", .cameraSize = 12, .seconds = 1.4f}),
      convey1_path_(conveyorRoot->Require<SplineCurve>("conveyor_1")) {
  // Two paths in one call make one storage group of two racks; two calls would make two groups.
  AddRacks({"Capacity/machine_1_capacity", "Capacity/machine_1_capacity (1)"},
           machineRoot->Require("MaxTipRoot"));
}

std::unique_ptr<IWoodMachine> BuildView_1::CreateWoodCoreMachineView(int index) {
  if (!MachineNode(index)) return nullptr;
  auto saw = std::make_unique<WoodMachineView_1>(MachineNode(index), *this);
  // The output pose is copied into the callback here, so the callback holds no reference into the
  // saw.
  saw->InitWoodCompleteCallBack(
      [this, output = saw->woodOutPutData](IWoodMachine&) { OnWoodComplete(output); });
  return saw;
}

void BuildView_1::OnWoodComplete(const TransData& output) {
  PayFor(factoryView->factoryWoodConveyPoolProxy->CreateNewWoodInConveyorView(
      "wood_1", output, convey1_path_, [this](WoodInConveyorViewBase* beam) {
        PassOn(beam, BuildView_2::kLocalFloorID, kBeamLength);
      }));
}

}  // namespace millrace
