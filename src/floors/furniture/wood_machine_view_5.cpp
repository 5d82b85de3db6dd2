/*
 * Runs the furniture works frame by frame: it starts a piece when the area is idle, lets two crews
 * feed it, and flies the finished box to the rack. Both crews share the one build area, while the
 * list of all robots decides which of them are at work. A box leaves only once the rack has
 * reserved a slot for it, and it counts as stock when it lands.
 */
#include "floors/furniture/wood_machine_view_5.h"

#include "floors/furniture/build_view_5.h"
#include "floors/stations/products.h"

namespace millrace {
namespace {

constexpr float kBoxSpeed = 10;

constexpr RobotCrew::Job kPadJob{
    .robots = "machine/RoboticArea/machine_arm_L_base",
    .pickUp = "machine/CapacityArea/PresetPos/padGetPos",
    .dropPoints = "machine/CapacityArea/PresetPos/padTargetPosGroup",
    .group = BuildView_5::kPadGroup,
    .part = BuildView5_BuildArea::Part::Pad,
    .jumpDuration = 0.2f,
};
constexpr RobotCrew::Job kStickJob{
    .robots = "machine/RoboticArea/machine_arm_R_base",
    .pickUp = "machine/CapacityArea/PresetPos/stickGetPos",
    .dropPoints = "machine/CapacityArea/PresetPos/stickTargetPosGroup",
    .group = BuildView_5::kStickGroup,
    .part = BuildView5_BuildArea::Part::Stick,
    .jumpDuration = 0.4f,
};

}  // namespace

// The crews and the list use members initialised before them, so the declaration order in the
// class matters. The floor needs at least two pad robots and four stick robots, or Robot throws
// here.
WoodMachineView_5::WoodMachineView_5(Node* floorGO, BuildView_5& buildView_5)
    : ViewBase(floorGO),
      buildAreaView(floorGO->Require("machine/BuildArea"), buildView_5),
      buildView_5_(buildView_5),
      padCrew_(kPadJob, buildView_5, buildAreaView),
      stickCrew_(kStickJob, buildView_5, buildAreaView),
      allRoboticViewList_{padCrew_.Robot(0), stickCrew_.Robot(0), stickCrew_.Robot(1),
                          padCrew_.Robot(1), stickCrew_.Robot(2), stickCrew_.Robot(3)} {}

void WoodMachineView_5::ClearData() {
  for (RoboticView* robot : allRoboticViewList_) robot->ClearData();
  activeRoboticCount_ = 0;
  flyViewLiteManager_.ClearData();
}

void WoodMachineView_5::RefreshStepModel(int step) {
  // Step 0 gives one robot, and step 5 or more gives all six. The first activeRoboticCount_
  // entries are the ones at work, so the loops start or clear only the difference.
  const int wanted = Clamp(step + 1, 0, static_cast<int>(allRoboticViewList_.size()));
  while (activeRoboticCount_ < wanted) allRoboticViewList_[activeRoboticCount_++]->SetData();
  while (activeRoboticCount_ > wanted) allRoboticViewList_[--activeRoboticCount_]->ClearData();
}

void WoodMachineView_5::Update() {
  if (!buildAreaView.IsActive()) buildAreaView.SetData();
  if (!buildAreaView.IsComplete()) {
    padCrew_.AutoFetch();
    stickCrew_.AutoFetch();
    padCrew_.AutoDeliver();
    stickCrew_.AutoDeliver();
  }
  // Robots are updated even when the piece is complete, so that those already on their way can
  // finish.
  for (RoboticView* robot : allRoboticViewList_) robot->Update();
  HandOverBox();
  flyViewLiteManager_.Update();
}

void WoodMachineView_5::HandOverBox() {
  if (!buildAreaView.IsPackageOver()) return;
  // Without a free slot nothing has changed yet, and the next frame tries again.
  const std::optional<TransData> slot = buildView_5_.TryPreAddWood(BuildView_5::kBoxGroup);
  if (!slot) return;
  // Clearing frees the area for a new piece in the next Update. The box's node is hidden by this
  // but still gives the flight its starting place.
  buildAreaView.ClearData();
  flyViewLiteManager_.AddFlyAni(
      FlyFromSlot("box", TransData(buildAreaView.boxAnimTrans), *slot->rawTransform, kBoxSpeed,
                  true, [this] { buildView_5_.TryAddWood(1, BuildView_5::kBoxGroup); }));
}

}  // namespace millrace
