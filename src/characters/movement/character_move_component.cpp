/*
 * Carries out one move at a time. SetTargetPosition ends the move in progress, stores the target
 * and callbacks and starts the chosen kind. Update then drives wayfinding and direct moves, while
 * a glide reports its end through a callback. EndMove clears the state and drops the callbacks, so
 * a move that is stopped calls neither. The speed factors are kept here too, and a change to one
 * is passed to both movement helpers.
 */
#include "characters/movement/character_move_component.h"

#include "characters/character_view.h"
#include "characters/components/character_animation_component.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"

namespace millrace {
namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kTurnSpeed = 360;  // Degrees a second.
constexpr float kSpeedBoostMul = 1.5f;
constexpr float kSpeedBoostSeconds = 3;

}  // namespace

CharacterMoveComponent::CharacterMoveComponent(CharacterView& view)
    : CharacterComponentBase(view), wayfindMovement_(*this), glideMovement_(*this) {}

void CharacterMoveComponent::Update() {
  UpdateSpeedBoost();
  // Settled before the move, so that a waiting request already counts in this tick.
  UpdateHold();
  if (currentMoveType_ == MoveType::Wayfind) {
    wayfindMovement_.UpdateWayfindMove();
  } else if (currentMoveType_ == MoveType::Direct) {
    UpdateDirectMove();
  }
}

void CharacterMoveComponent::ClearData() {
  StopCurrentMove();
  // Needs no refresh of its own, as the next call refreshes the speed after both values are set.
  rawMoveSpeed_ = kDefaultSpeed;
  SetUpgradeSpeedMul(1);
}

void CharacterMoveComponent::SetTargetPosition(Vec3 position, MoveType moveType, Action endCallBack,
                                               Action pathErrorCallBack, Vec3 euler) {
  // Has to come before the fields below are set, since ending the old move clears them.
  if (isMoving_) StopCurrentMove();
  // A squared length of 1e-10 is a length of 0.00001, so rounding in a zero rotation brings no
  // warning. The move goes ahead either way.
  if (moveType != MoveType::Glide && SqrLength(euler) >= 1e-10f) {
    Log::Warning("非Glide移动不需要设置旋转");
  }
  targetPosition_ = position;
  currentMoveType_ = moveType;
  isMoving_ = true;
  onMoveComplete_ = std::move(endCallBack);
  onMovePathError_ = std::move(pathErrorCallBack);

  switch (moveType) {
    case MoveType::Direct:
      return SetWalking(true);
    case MoveType::Wayfind:
      return wayfindMovement_.StartWayfindMove();
    case MoveType::Glide:
      return glideMovement_.StartGlideMove([this] { OnMoveComplete(); }, euler);
    case MoveType::Queue:
      return Log::Error("设置队列位置请使用SetQueueTarget方法");
    case MoveType::None:
    case MoveType::WayfindRange:
      return;
  }
}

void CharacterMoveComponent::StopCurrentMove() {
  // EndMove does not stop a glide, so one that is still under way is stopped here.
  if (currentMoveType_ == MoveType::Glide) glideMovement_.StopGlideMove();
  EndMove();
}

void CharacterMoveComponent::EndMove() {
  if (currentMoveType_ == MoveType::Wayfind) wayfindMovement_.StopWayfindMove();
  SetWalking(false);
  // If this stayed true, the next UpdateHold would see a change and start the walk animation of a
  // character at rest.
  held_ = false;
  isMoving_ = false;
  currentMoveType_ = MoveType::None;
  onMoveComplete_ = onMovePathError_ = nullptr;
}

// Takes the callback by value, because EndMove empties the members that hold the move's own. The
// call comes last, with the state cleared, so that it can start the next move.
void CharacterMoveComponent::EndMoveAndCall(Action callback) {
  EndMove();
  if (callback) callback();
}

void CharacterMoveComponent::UpdateHold() {
  // The request is used up by reading it, so it must be made again before every tick for the
  // character to stay held.
  const std::optional<Vec3> hold = std::exchange(holdRequested_, std::nullopt);
  // Only a zero vector that Hold accepts counts as standing still. With another value Hold is
  // called all the same, but the walk animation goes on.
  const bool held = hold && currentMoveType_ == MoveType::Wayfind && wayfindMovement_.Hold(*hold) &&
                    *hold == kZero;
  if (held == held_) return;
  held_ = held;
  SetWalking(!held);
}

void CharacterMoveComponent::SetRotate(Vec3 euler, bool useAni, float dur) {
  if (useAni) return glideMovement_.SetRotate(euler, dur);
  View().Trans->SetEulerAngles(euler);
}

void CharacterMoveComponent::SetWayfindReachDistance(float distance) {
  wayfindMovement_.SetWayfindReachDistance(distance);
}

void CharacterMoveComponent::SetBaseMoveSpeed(float speed) {
  rawMoveSpeed_ = speed;
  RefreshSpeed();
}

void CharacterMoveComponent::SetUpgradeSpeedMul(float mul) {
  upgradeSpeedMul_ = mul;
  RefreshSpeed();
}

// Triggering again sets the timer back to 3 seconds; the factor stays 1.5 and does not build up.
void CharacterMoveComponent::TriggerSpeedBoost() {
  tutorialClickSpeedMul_ = kSpeedBoostMul;
  speedBoostTimer_ = kSpeedBoostSeconds;
  RefreshSpeed();
}

void CharacterMoveComponent::UpdateSpeedBoost() {
  if (speedBoostTimer_ <= 0) return;
  speedBoostTimer_ -= FrameTime::Delta();
  // Passed only in the tick in which the time runs out, so the factor is reset and refreshed once.
  if (speedBoostTimer_ > 0) return;
  tutorialClickSpeedMul_ = 1;
  RefreshSpeed();
}

void CharacterMoveComponent::RefreshSpeed() {
  wayfindMovement_.RefreshSpeed();
  glideMovement_.RefreshSpeed();
}

void CharacterMoveComponent::SetWalking(bool walking) {
  CharacterAnimationComponent* animation = View().GetAnimationComponent();
  if (!animation) return;
  animation->SetWalkAni(walking);
  if (walking) animation->RefreshAniSpeed();
}

void CharacterMoveComponent::UpdateDirectMove() {
  Node& node = *View().Trans;
  const Vec3 position = node.Position();
  const Vec3 way = targetPosition_ - position;
  // Ends the move where the character stands, up to 0.1 short of the target.
  if (Length(way) <= kArrivalDistance) return OnMoveComplete();

  const float dt = FrameTime::Delta();
  // The heading ignores height, so the character stays upright on a slope. A way of (1, 0, 0)
  // gives 90 degrees, and (0, 0, 1) gives 0.
  const Quat facing = Euler(0, std::atan2(way.x, way.z) * kRadToDeg, 0);
  // Both steps are limited by the frame's time: at 1/60 of a second the character turns by 6
  // degrees at most.
  node.SetPose(MoveTowards(position, targetPosition_, GetCurrentSpeed() * dt),
               RotateTowards(node.Rotation(), facing, kTurnSpeed * dt));
}

}  // namespace millrace
