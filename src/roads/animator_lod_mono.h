#pragma once

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"

namespace millrace {

// Throttles the Animator beside it while the main camera does not see it: the animator then stands
// still, and now and then makes up the lost time in one step. No event is lost, but they come late.
class AnimatorLODMono : public Component {
 public:
  static constexpr Vec2 DEFAULT_X_RANGE{-0.05f, 1.05f};
  static constexpr Vec2 DEFAULT_Y_RANGE{-0.05f, 1.05f};

  void Tick(float deltaTime);
  void OnViewStateChanged(bool inView);
  // Advances the animator by all the time gathered so far.
  void PerformUpdate();

  void Describe(Fields& field) override;

  float outOfViewFps = 1;               // At 0 or less it stays frozen while out of view.
  bool ForceUsePointViewCheck = false;  // Tests its position even though it has a collider.
  int waitFrames = 0;                   // How long its request has been queued.

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool IsInView() const;
  void ResetWait();

  std::string viewBoundsPath_;
  Handle<Animator> animator_;
  Handle<Collider> viewBounds_;
  bool lastInView_ = false;
  bool isFirstCheck_ = true;
  float accumulatedTime_ = 0;
  bool pendingUpdate_ = false;
};

}  // namespace millrace
