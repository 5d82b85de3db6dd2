/*
 * Gives each finished stick its own copy of the belt path, starting at the mill that made it and
 * shifted by a random amount, so that sticks do not ride in single file. The stick is paid for as
 * it sets off, and PassOn takes it over at the end.
 */
#include "floors/stations/build_view_3.h"

#include "engine/math/random.h"
#include "floors/furniture/build_view_5.h"
#include "floors/machines/wood_core_machine_view_base.h"
#include "world/factory_view.h"
#include "world/ground/factory_wood_convey_pool_proxy.h"

namespace millrace {
namespace {

constexpr float kStickLength = 0.6f;
constexpr float kScatter = 0.3f;  // How far from the belt's middle a stick may ride.

}  // namespace

BuildView_3::BuildView_3(Node* itemGO, FactoryView* factoryView)
    : MachineStationView(itemGO, factoryView,
                         {.houseBuild = "house/house_3_build", .cameraSize = 12, .seconds = 4.25f}),
      convey_path_(conveyorRoot->Require<SplineCurve>("conveyor_3")) {
  AddRacks({"Capacity/machine_3_capacity"}, machineRoot->Require("MaxTipRoot"));
}

std::unique_ptr<IWoodMachine> BuildView_3::CreateWoodCoreMachineView(int index) {
  if (!MachineNode(index)) return nullptr;
  auto mill = std::make_unique<WoodMachineView_3>(MachineNode(index), *this);
  mill->InitWoodCompleteCallBack(
      [this, output = mill->woodOutPutData.position](IWoodMachine&) { OnWoodComplete(output); });
  return mill;
}

void BuildView_3::OnWoodComplete(Vec3 output) {
  const Vec3 shift{Rng().Range(-kScatter, kScatter), 0, 0};
  std::vector<Vec3> points = convey_path_.pathVector3;
  // Without a path there is no first point to replace, so the stick is neither made nor paid for.
  if (points.empty()) return;
  points.front() = output;
  // One shift for all points, the start included, keeps the path's shape. With 0.2, a start at x
  // 1.0 moves to 1.2 and the rest move by 0.2 as well.
  for (Vec3& point : points) point += shift;
  PayFor(factoryView->factoryWoodConveyPoolProxy->CreateNewWoodInConveyorView(
      "wood_3", points.front(), points, [this](WoodInConveyorViewBase* stick) {
        PassOn(stick, BuildView_5::kLocalFloorID, kStickLength);
      }));
}

}  // namespace millrace
