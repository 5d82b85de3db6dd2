/*
 * Passes walking and speed on to an animator that the derived class finds during SetData; until
 * then these calls have no effect.
 */
#include "characters/components/character_animation_component.h"

#include "characters/character_view.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"

namespace millrace {

void CharacterAnimationComponent::SetData() {
  InitAnimator();
  if (!animator_) Log::Error("如果添加了动画组件 则必须导入动画");
}

void CharacterAnimationComponent::SetWalkAni(bool isWalk) {
  if (animator_) animator_->SetBool(ANIM_WALK, isWalk);
}

void CharacterAnimationComponent::RefreshAniSpeed() {
  if (animator_) animator_->SetSpeed(View().speedMul);
}

}  // namespace millrace
