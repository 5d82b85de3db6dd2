#pragma once

#include <optional>

#include "characters/components/character_component_base.h"
#include "characters/movement/glide_movement.h"
#include "characters/movement/move_type.h"
#include "characters/movement/wayfind_movement.h"

namespace millrace {

// Takes a character to one target at a time: straight, along a path, or on a tween. A move ends in
// exactly one way: it arrives, it finds no path, or it is stopped, which calls nothing back.
class CharacterMoveComponent : public CharacterComponentBase {
 public:
  explicit CharacterMoveComponent(CharacterView& view);

  void Update() override;
  void ClearData() override;

  // Replaces a running move. Either callback may start the next one. `pathErrorCallBack` is for
  // Wayfind only, and `euler`, the facing at the end, for Glide only.
  void SetTargetPosition(Vec3 position, MoveType moveType, Action endCallBack,
                         Action pathErrorCallBack = {}, Vec3 euler = kZero);
  void StopCurrentMove();
  // A walk along a path stands still in this frame, or steps aside at that velocity; one that
  // stands looks as at rest until it walks on in the first frame in which it is not held.
  void Hold(Vec3 drift = kZero) { holdRequested_ = drift; }
  // Whether it stood in this frame because it was held.
  bool Held() const { return held_; }
  // Null unless it walks along a path.
  const PathAgent* WayfindAgent() const {
    return currentMoveType_ == MoveType::Wayfind ? &wayfindMovement_.Agent() : nullptr;
  }
  void SetRotate(Vec3 euler, bool useAni, float dur);
  void SetWayfindReachDistance(float distance);

  Vec3 TargetPosition() const { return targetPosition_; }
  bool IsMoving() const { return isMoving_; }

  void SetBaseMoveSpeed(float speed);
  void SetUpgradeSpeedMul(float mul);
  // Half as fast again for three seconds.
  void TriggerSpeedBoost();
  void RefreshSpeed();
  float GetRawSpeed() const { return rawMoveSpeed_; }
  float GetTotalMul() const { return upgradeSpeedMul_ * tutorialClickSpeedMul_; }
  float GetCurrentSpeed() const { return rawMoveSpeed_ * GetTotalMul(); }

 private:
  friend class GlideMovement;
  friend class WayfindMovement;

  static constexpr float kDefaultSpeed = 2;

  void SetWalking(bool walking);
  void OnMoveComplete() { EndMoveAndCall(std::move(onMoveComplete_)); }
  void OnMovePathError() { EndMoveAndCall(std::move(onMovePathError_)); }
  void EndMove();
  void EndMoveAndCall(Action callback);
  void UpdateDirectMove();
  void UpdateSpeedBoost();
  void UpdateHold();

  Vec3 targetPosition_ = kZero;
  bool isMoving_ = false;
  MoveType currentMoveType_ = MoveType::None;
  Action onMoveComplete_;
  Action onMovePathError_;

  float rawMoveSpeed_ = kDefaultSpeed;  // Units a second.
  float upgradeSpeedMul_ = 1;
  float tutorialClickSpeedMul_ = 1;
  float speedBoostTimer_ = 0;
  std::optional<Vec3> holdRequested_;
  bool held_ = false;  // It stands.

  WayfindMovement wayfindMovement_;
  GlideMovement glideMovement_;
};

}  // namespace millrace
