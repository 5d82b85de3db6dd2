#pragma once

#include "characters/components/character_animation_component.h"
#include "engine/scene/node.h"

namespace millrace {

// Drives the float "speed" and the bool "Carrying" of a worker model's animator.
class WorkerAnimationComponent : public CharacterAnimationComponent {
 public:
  WorkerAnimationComponent(CharacterView& view, Node* model)
      : CharacterAnimationComponent(view), model_(model) {}

  void SetWalkAni(bool isWalk) override;
  void SetWoodCarryAni(bool isCarry);

 private:
  void InitAnimator() override;

  Handle<Node> model_;
};

}  // namespace millrace
