#pragma once

#include "characters/workers/states/worker_state_logic.h"

namespace millrace {

class BuildViewBase;
class RiverSubmitPointRequest;

// Takes the carried logs to a station that wants them, or else to the river bank, or else to the
// house's own throwing spot, and hands them over one by one. A station is told beforehand how many
// are coming; however the state is left, it is told of those that will not.
class Worker_InWork_SubmitWood : public WorkerStateLogic {
 public:
  using WorkerStateLogic::WorkerStateLogic;

  void OnEnter() override { TrySubmitWood(); }
  void OnExit() override;
  void OnUpdate() override;

 private:
  static constexpr float kThrowInterval = 0.2f;

  void TrySubmitWood();
  void UpdateWaitRiverSubmitPoint();
  void MoveToHouseSubmitPoint();
  void MoveNear(Vec3 submitPoint);
  void MoveTo(Vec3 standPoint, Vec3 throwTarget);
  void OnPathError() override { ClearPreRegWoodCount(); }
  void OnSubmitWood();

  void UpdateSubmitWood();
  // Both give false when the delivery is over.
  bool ThrowToStation(BuildViewBase& station);
  bool ThrowToRiver();

  void ConsumePreRegWoodCount(int count);
  void ClearPreRegWoodCount() { ConsumePreRegWoodCount(preRegWoodCount_); }

  Handle<BuildViewBase> submitBuildTarget_;
  int preRegWoodCount_ = 0;  // Announced to the station, and not landed yet.
  std::shared_ptr<RiverSubmitPointRequest> riverSubmitPointRequest_;  // While waiting for it.
  Vec3 throwTargetPos_ = kZero;
  bool hasArrived_ = false;
  float submitTime_ = kThrowInterval;
};

}  // namespace millrace
