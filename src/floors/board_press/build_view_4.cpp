/*
 * Wires the floor's machines together and passes the station's calls on to them. The constructor
 * finds the models under machineRoot and sets when each appears in the build-up. On each tick the
 * press runs first and takes its forklift along, and then the cutter asks that forklift for a
 * block.
 */
#include "floors/board_press/build_view_4.h"

#include "economy/factory/factory_mgr.h"
#include "engine/anim/animator.h"

namespace millrace {
namespace {

constexpr float kCameraSize = 12;
constexpr float kHouseSeconds = 8;
constexpr float kMachineSeconds = 9;

}  // namespace

BuildView_4::BuildView_4(Node* itemGO, FactoryView* factoryView)
    : StationView(itemGO, factoryView, kCameraSize),
      enterAnim(machineRoot->Require<Animator>("house/ActiveModel/enterAnim")),
      pushMachineAnim(machineRoot->Require<Animator>("house/ActiveModel/pushMachineAnim")),
      woodMachineView_4_1(machineRoot->Require("WoodMachine_4_1"), *this),
      woodMachineView_4(machineRoot->Require("CoreMachine"), *this) {
  // Groups are numbered in the order of these calls, and the press draws its logs from
  // kWorkerGroup.
  AddCapacityGroup({machineRoot->Require("Capacity/machine_4_capacity")},
                   machineRoot->Require("MaxTipRoot"));

  AppearAt(kHouseSeconds, machineRoot->Require("house/ActiveModel"),
           machineRoot->Require("house/CreateAni"));
  AppearAt(kMachineSeconds, conveyorRoot);
  AppearAt(kMachineSeconds, woodMachineView_4_1.ItemGO);
  RiseAt(kMachineSeconds, machineRoot->Require("Capacity"));
  RiseAt(kMachineSeconds, woodMachineView_4_1.forkliftView.ItemGO);
  RiseAt(kMachineSeconds, woodMachineView_4.ItemGO);
}

void BuildView_4::ExtendBuildUp(Sequence buildUp) {
  buildUp.InsertCallback(kHouseSeconds, [this] {
    enterAnim->SetTrigger("PlayUnlock");
    pushMachineAnim->SetTrigger("PlayUnlock");
  });
}

void BuildView_4::SetData(millrace::FloorInfo* floorInfo, float height) {
  StationView::SetData(floorInfo, height);
  woodMachineView_4_1.SetData();
}

void BuildView_4::ClearData() {
  // The press gives back the logs in flight before the base saves the rack.
  woodMachineView_4.ClearData();
  woodMachineView_4_1.ClearData();
  StationView::ClearData();
}

void BuildView_4::UpdateStation() {
  woodMachineView_4_1.Update();
  woodMachineView_4.AutoGetBigWood();
}

void BuildView_4::RefreshWoodMachine() {
  // Replaces the base's adding of machines, so a step swaps the cutter's model here, while the
  // faster work comes from GetLocalSpeedMul.
  woodMachineView_4.RefreshStepModel(FloorInfo->GetShowStep());
}

void BuildView_4::RefreshAnimSpeed() {
  StationView::RefreshAnimSpeed();
  woodMachineView_4.RefreshSpeed();
  woodMachineView_4_1.RefreshSpeed();
  // These two follow the boost alone; the step's factor goes to the press's log timer and to the
  // forklift.
  enterAnim->SetSpeed(FactoryMgr::Instance().GetBoostSpeedMul());
  pushMachineAnim->SetSpeed(FactoryMgr::Instance().GetBoostSpeedMul());
}

}  // namespace millrace
