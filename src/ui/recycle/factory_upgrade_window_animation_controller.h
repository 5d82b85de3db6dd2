#pragma once

#include "engine/scene/node.h"

namespace millrace {

// The short show that follows a purchase which has brought a new model to the park: the windows
// step aside, the camera turns to the model, and the windows come back.
class FactoryUpgradeWindowAnimationController : public Tracked {
 public:
  static constexpr float STAGE_CHANGE_VIEW_DURATION = 1.6f;

  static bool IsStageChangePlaying();
  // Null is ignored, and so is a call during a show.
  void PlayStageChange(const Node* target);

 private:
  Task CoStageChange(Vec3 target);
  // Cuts the show short, and leaves the windows closed.
  void OnWorldChange();
  void Finish();

  TaskHandle stageChangeCoroutine_;
  bool wasCameraDragEnabled_ = true;
};

}  // namespace millrace
