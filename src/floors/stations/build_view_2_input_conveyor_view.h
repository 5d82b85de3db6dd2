#pragma once

#include "floors/robots/queue_line.h"
#include "floors/robots/robotic_view.h"
#include "foundation/view/trans_data.h"

namespace millrace {

class BuildView_2;
class SplinePath;
class WoodMachineView_2;

// Feeds the drills of floor 4: beams from the rack queue up on a short belt, and the robot arm
// takes the first to whichever drill is free, serving them in turn.
class BuildView2_InputConveyorView : public ViewBase {
 public:
  static constexpr float ROBOTIC_SPEED_MUL = 0.5f;

  // The spline's first two samples are the queue's tail and head; with fewer nothing is fed.
  BuildView2_InputConveyorView(Node* machineRoot, const SplinePath& splinePath,
                               BuildView_2& station);

  void SetData() { roboticView.SetData(); }
  // The beams in the queue and in the gripper are lost.
  void ClearData() override;
  void Update();
  void RefreshSpeed() { roboticView.RefreshSpeed(); }
  // Destroys that beam; the others move up. False without a queue.
  bool TryRemoveQueueMember(QueueMember* member);

  RoboticView roboticView;

 private:
  void TryAddQueueMember();
  void AutoTakeWood();
  void OnArmTakeItemComplete();
  void AutoCheckWoodMachine();
  void OnArmPutItemComplete(int index, WoodMachineView_2* drill);

  BuildView_2& buildView_2_;
  std::optional<QueueLine> queueLine_;
  Quat beamRotation_ = kNoRotation;  // Across the belt.
  float checkTime_ = 0;
  float autoTakeWoodTime_ = 0;
  float autoCheckWoodMachineTime_ = 0;
};

}  // namespace millrace
