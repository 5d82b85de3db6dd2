#pragma once

#include "characters/components/character_component_base.h"

namespace millrace {

class Animator;

// Plays a character's animations at the character's speed, and its walk while it moves. Without an
// animator it logs one error and then does nothing.
class CharacterAnimationComponent : public CharacterComponentBase {
 public:
  static constexpr const char* ANIM_WALK = "IsWalking";

  using CharacterComponentBase::CharacterComponentBase;

  void SetData() override;
  virtual void SetWalkAni(bool isWalk);
  void RefreshAniSpeed();

 protected:
  // Sets `animator_`.
  virtual void InitAnimator() = 0;

  Handle<Animator> animator_;
};

}  // namespace millrace
