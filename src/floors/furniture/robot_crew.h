#pragma once

#include <memory>
#include <vector>

#include "floors/furniture/build_view5_build_area.h"
#include "floors/robots/robotic_view.h"

namespace millrace {

class BuildViewBase;

// The robots of floor 10 that carry one kind of part from its rack to the piece under construction.
// Every 0.2 to 0.4 s, boosted or not, one of them is sent to fetch and one to deliver.
class RobotCrew {
 public:
  // The paths lead from the floor's object.
  struct Job {
    std::string_view robots;  // Their parent.
    std::string_view pickUp;
    std::string_view dropPoints;  // One child for each robot.
    int group;
    BuildView5_BuildArea::Part part;
    float jumpDuration;
  };

  // The robots start cleared. Throws when one lacks its drop point.
  RobotCrew(const Job& job, BuildViewBase& station, BuildView5_BuildArea& area);

  // Throws for a robot that the floor does not have.
  RoboticView* Robot(int index) const { return members_.at(index).robot.get(); }
  void AutoFetch();
  void AutoDeliver();

 private:
  struct Member {
    std::unique_ptr<RoboticView> robot;
    Handle<Node> dropPoint;
  };

  // The first at work that is not on its way, with or without a part in its hand.
  const Member* FindIdle(bool holding) const;

  const Job job_;
  BuildViewBase& station_;
  BuildView5_BuildArea& area_;
  const Handle<Node> pickUp_;
  std::vector<Member> members_;
  float fetchTime_;
  float deliverTime_;
};

}  // namespace millrace
