/*
 * Holds what the machine floors share: a build-up in which house, racks and machines all change at
 * buildSeconds_, and the handling of a product at both ends of its belt.
 */
#include "floors/stations/machine_station_view.h"

#include "engine/core/log.h"
#include "floors/stations/products.h"
#include "world/factory_view.h"
#include "world/ground/factory_wood_convey_pool_proxy.h"

namespace millrace {
namespace {

constexpr Vec3 kAmountOffset{0, 2, 0};

}  // namespace

MachineStationView::MachineStationView(Node* itemGO, FactoryView* factoryView,
                                       const BuildUp& buildUp)
    : StationView(itemGO, factoryView, buildUp.cameraSize),
      buildSeconds_(buildUp.seconds),
      coreMachineTrans_(machineRoot->Require("CoreMachine")) {
  // Too few nodes are only logged. The station still works, because MachineNode gives null past
  // the last one and the derived classes then make no machine.
  if (coreMachineTrans_->ChildCount() < kMachineCount) {
    Log::Error("{} needs {} machines", coreMachineTrans_->Path(), kMachineCount);
  }
  // The build-up shows and hides only the parent node, so the machines below it are switched off
  // one by one here.
  for (const Handle<Node>& machine : coreMachineTrans_->Children()) machine->SetActive(false);
  AppearAt(buildSeconds_, machineRoot->Require("house/model"),
           machineRoot->Require(buildUp.houseBuild));
  AddRiser(coreMachineTrans_);
}

void MachineStationView::AddRacks(std::initializer_list<std::string_view> paths, Node* maxTip) {
  std::vector<Handle<Node>> racks;
  for (const std::string_view path : paths) {
    BuildRackUntil(buildSeconds_, *racks.emplace_back(machineRoot->Require(path)));
  }
  AddCapacityGroup(racks, maxTip);
}

void MachineStationView::PayFor(const WoodInConveyorViewBase* product) const {
  // Callers pass the proxy's result straight in, so a null product is simply not paid for.
  if (product) PayForProduct(*this, product->Trans->Position() + kAmountOffset);
}

void MachineStationView::PassOn(WoodInConveyorViewBase* product, int localFloorID,
                                float colSize) const {
  if (!TryHandOver(*this, localFloorID, 0)) ThrowInRiver(*this, *product, kRight, colSize);
  // Cleared last, because ThrowInRiver still reads the product's pose and key.
  factoryView->factoryWoodConveyPoolProxy->ClearWoodInConveyorView(product);
}

}  // namespace millrace
