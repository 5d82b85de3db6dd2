#pragma once

#include "floors/furniture/build_view5_build_area.h"
#include "floors/furniture/robot_crew.h"
#include "foundation/view/fly_view_lite_manager.h"

namespace millrace {

class BuildView_5;

// Runs floor 10: keeps a piece under construction, has the two crews of robots supply it, and sends
// each packed box to the rack. While that rack is full the box waits and the robots rest.
class WoodMachineView_5 final : public ViewBase {
 public:
  WoodMachineView_5(Node* floorGO, BuildView_5& buildView_5);

  // The piece under construction stays for the next visit.
  void ClearData() override;
  void Update();
  // Puts step + 1 robots to work.
  void RefreshStepModel(int step);
  int ActiveRoboticCount() const { return activeRoboticCount_; }

  BuildView5_BuildArea buildAreaView;

 private:
  void HandOverBox();

  BuildView_5& buildView_5_;
  RobotCrew padCrew_;
  RobotCrew stickCrew_;
  std::vector<RoboticView*> allRoboticViewList_;  // In the order in which upgrades add them.
  int activeRoboticCount_ = 0;
  FlyViewLiteManager flyViewLiteManager_;
};

}  // namespace millrace
