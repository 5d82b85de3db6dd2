#pragma once

#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace millrace {

class CharacterMoveComponent;

// Slides and turns a character to its target on two tweens, whatever lies between.
class GlideMovement {
 public:
  explicit GlideMovement(CharacterMoveComponent& core) : core_(core) {}

  // A character that is there already is turned, and calls back, at once.
  void StartGlideMove(Action onMoveComplete, Vec3 euler);
  void StopGlideMove();
  void RefreshSpeed();
  void SetRotate(Vec3 euler, float dur);

 private:
  CharacterMoveComponent& core_;
  Tween moveTween_;
  Tween rotateTween_;
};

}  // namespace millrace
