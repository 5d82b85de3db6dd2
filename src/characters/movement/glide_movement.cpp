/*
 * Moves the node by two linear tweens of the same duration, so that the turn ends together with
 * the slide. Only the move tween carries the completion callback, and RefreshSpeed does nothing
 * unless that tween is active, so the speed is applied after both have been created.
 */
#include "characters/movement/glide_movement.h"

#include "characters/character_view.h"
#include "characters/movement/character_move_component.h"
#include "engine/tween/tweens.h"

namespace millrace {

void GlideMovement::StartGlideMove(Action onMoveComplete, Vec3 euler) {
  constexpr float kAlreadyThere = 0.001f;
  Node& node = *core_.View().Trans;
  const float distance = Distance(node.Position(), core_.TargetPosition());
  if (distance < kAlreadyThere) {
    node.SetEulerAngles(euler);
    return onMoveComplete();
  }

  StopGlideMove();
  // The length comes from the raw speed alone, and the multipliers act as a time scale. 6 units at
  // raw speed 2 make a tween of 3 seconds, which a total multiplier of 1.5 plays in 2.
  const float duration = distance / core_.GetRawSpeed();
  moveTween_ = tween::Move(&node, core_.TargetPosition(), duration)
                   .SetEase(Ease::Linear)
                   .SetOwner(&core_)
                   .OnComplete(std::move(onMoveComplete));
  rotateTween_ = tween::Rotate(&node, Euler(euler), duration).SetEase(Ease::Linear);
  core_.SetWalking(true);
  RefreshSpeed();
}

void GlideMovement::StopGlideMove() {
  moveTween_.Kill();
  rotateTween_.Kill();
}

void GlideMovement::RefreshSpeed() {
  if (!moveTween_.IsActive()) return;
  moveTween_.SetTimeScale(core_.GetTotalMul());
  rotateTween_.SetTimeScale(core_.GetTotalMul());
}

void GlideMovement::SetRotate(Vec3 euler, float dur) {
  rotateTween_.Kill();
  rotateTween_ = tween::Rotate(core_.View().Trans, Euler(euler), dur);
}

}  // namespace millrace
