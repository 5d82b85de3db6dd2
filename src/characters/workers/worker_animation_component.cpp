#include "characters/workers/worker_animation_component.h"

#include "engine/anim/animator.h"

namespace millrace {

void WorkerAnimationComponent::InitAnimator() {
  if (model_) animator_ = model_->Get<Animator>();
}

void WorkerAnimationComponent::SetWalkAni(bool isWalk) {
  if (animator_) animator_->SetFloat("speed", isWalk ? 0.5f : 0);
}

void WorkerAnimationComponent::SetWoodCarryAni(bool isCarry) {
  if (animator_) animator_->SetBool("Carrying", isCarry);
}

}  // namespace millrace
