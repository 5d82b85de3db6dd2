#pragma once

#include "engine/core/event.h"
#include "foundation/view/view_base.h"

namespace millrace {

class Animator;
class RoboticClampAniBehavior;

enum class RoboticState { UnActive = -1, Idle, MoveToTakeItem, WaitPutItem, MoveToPutItem };

// A robot arm. Its gripper point jumps on an arc to a target, and glides back to where it was
// authored once the owner has nothing for it to do. The joints follow that point by themselves
// (RoboticArmRig). The owner sets the state and ticks it.
class RoboticView : public ViewBase {
 public:
  explicit RoboticView(Node* itemGO);

  // Shows it, idle and with empty hands.
  void SetData();
  // Hides it. A jump under way ends without its callback.
  void ClearData() override;
  void Update();

  void RefreshSpeed();
  // At least 0.01.
  void SetLocalSpeedMul(float mul);

  // Follows the target while it moves; should it vanish, lands where it last was.
  void MoveToTarget(Node* target, Action onLanded);
  void MoveToTarget(Vec3 target, Action onLanded);
  // True unless a jump is under way; still false inside the landing callback.
  bool IsIdle() const { return isIdle_; }
  Vec3 GripperPosition() const { return armPosTrans_->Position(); }

  bool HasItem() const { return hasItem_; }
  // Also shows or hides the held model.
  void SetHasItem(bool hasItem);
  // Starts the grab. The gripper lets go by itself when the arm rests with empty hands.
  void StartClampWork();
  // Runs `onOpen` whenever the gripper's clip opens it; at once when there is no gripper.
  void OpenClamp(Action onOpen);

  RoboticState State = RoboticState::UnActive;
  float jumpDuration = 0.2f;  // Boosted seconds, before the local factor.

 private:
  float SpeedMul() const;
  void Rest();
  void AdvanceJump(float seconds);

  Handle<Node> armPosTrans_;
  Handle<Node> resTrans_;
  Handle<Animator> armCreateAni_;
  Handle<Animator> armClampAni_;
  Handle<RoboticClampAniBehavior> roboticClampAniBehavior_;

  Vec3 armIdlePos_;
  Vec3 targetPos_;  // Of the glide.
  float idleTime_ = 0;
  float localSpeedMul_ = 1;
  bool isIdle_ = true;
  bool hasItem_ = false;

  bool isJumping_ = false;
  float jumpTimer_ = 0;
  float jumpHeight_ = 0;
  Vec3 jumpStartPos_ = kZero;
  Vec3 jumpEndPos_ = kZero;
  Handle<Node> targetTrans_;
  Action armMoveCompleteCallBack_;
};

}  // namespace millrace
