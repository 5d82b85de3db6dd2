/*
 * Moves a robot's gripper by moving the node "ArmPos", either in a timed jump to a target or in a
 * steady glide back to rest. The owner sets State and starts jumps with MoveToTarget; Update
 * advances them, and the landing callback lets the owner chain the next step. Boost and the
 * robot's own factor scale both the movement and the animators.
 */
#include "floors/robots/robotic_view.h"

#include "economy/factory/factory_mgr.h"
#include "engine/anim/animator.h"
#include "engine/core/frame_time.h"
#include "floors/robots/robotic_arm_component_get_proxy.h"
#include "floors/robots/robotic_clamp_ani_behavior.h"

namespace millrace {
namespace {

constexpr std::string_view kClampFlag = "IsWork";
constexpr float kMinLocalSpeedMul = 0.01f;
constexpr float kRestInterval = 0.2f;
constexpr float kGlideSpeed = 15;
constexpr float kHeightPerDistance = 0.3f;
constexpr float kMinJumpHeight = 0.5f;
constexpr float kJumpCeiling = 5;

// At heights of 1, a distance of 1 gives the minimum of 0.5, a distance of 4 gives 1.2, and a
// distance of 20 gives 4 instead of 6, which keeps the arc under the ceiling.
float JumpHeight(Vec3 from, Vec3 to) {
  const float height = kHeightPerDistance * Distance(from, to);
  if (height < kMinJumpHeight) return kMinJumpHeight;
  return std::min(height, kJumpCeiling - std::max(from.y, to.y));
}

}  // namespace

// The world position of "ArmPos" at this moment becomes the rest position, so the item must
// already stand in its place.
RoboticView::RoboticView(Node* itemGO)
    : ViewBase(itemGO),
      armPosTrans_(itemGO->Require("ArmPos")),
      armIdlePos_(armPosTrans_->Position()),
      targetPos_(armIdlePos_) {
  const Handle<Node> coreArm = itemGO->Require("CoreArm")->Child(0);
  armCreateAni_ = coreArm->Get<Animator>();
  if (const auto parts = coreArm->Get<RoboticArmComponentGetProxy>()) {
    armClampAni_ = parts->ClampAnimator;
    resTrans_ = parts->ResTrans;
  }
  if (armClampAni_) {
    roboticClampAniBehavior_ = armClampAni_->GetNode().Get<RoboticClampAniBehavior>();
  }
}

void RoboticView::SetData() {
  SetHasItem(false);
  State = RoboticState::Idle;
  ItemGO->SetActive(true);
  RefreshSpeed();
}

void RoboticView::ClearData() {
  ItemGO->SetActive(false);
  State = RoboticState::UnActive;
  SetHasItem(false);
  isJumping_ = false;
  isIdle_ = true;
  targetTrans_ = nullptr;
  // A jump that is cut short here drops its callback without calling it.
  armMoveCompleteCallBack_ = nullptr;
  targetPos_ = armIdlePos_;
  armPosTrans_->SetPosition(armIdlePos_);
}

void RoboticView::Update() {
  if (State == RoboticState::UnActive) return;
  if (State == RoboticState::Idle || State == RoboticState::WaitPutItem) Rest();

  const float seconds = FrameTime::Delta() * SpeedMul();
  if (isJumping_) {
    AdvanceJump(seconds);
  } else if (GripperPosition() != targetPos_) {
    armPosTrans_->SetPosition(MoveTowards(GripperPosition(), targetPos_, kGlideSpeed * seconds));
  }
}

void RoboticView::Rest() {
  idleTime_ += FrameTime::Delta();
  if (idleTime_ <= kRestInterval) return;
  idleTime_ = 0;
  // Changes only where the gripper glides. A jump under way goes on, and sets targetPos_ itself
  // when it lands.
  targetPos_ = armIdlePos_;
  if (!hasItem_ && armClampAni_) armClampAni_->SetBool(kClampFlag, false);
}

void RoboticView::MoveToTarget(Node* target, Action onLanded) {
  // A null target gives a jump on the spot, so onLanded is still called.
  MoveToTarget(target ? target->Position() : GripperPosition(), std::move(onLanded));
  // Set after the call, because the other overload clears it.
  targetTrans_ = target;
}

void RoboticView::MoveToTarget(Vec3 target, Action onLanded) {
  targetTrans_ = nullptr;
  armMoveCompleteCallBack_ = std::move(onLanded);
  // Starting from the current position lets a new jump replace one in mid-air without a jerk. The
  // replaced jump's callback is lost.
  jumpStartPos_ = GripperPosition();
  jumpEndPos_ = target;
  jumpHeight_ = JumpHeight(jumpStartPos_, jumpEndPos_);
  jumpTimer_ = 0;
  isJumping_ = true;
  isIdle_ = false;
}

void RoboticView::AdvanceJump(float seconds) {
  jumpTimer_ += seconds;
  // Follows a target that moves during the jump; the height stays as computed at the start.
  if (targetTrans_) jumpEndPos_ = targetTrans_->Position();
  if (jumpTimer_ < jumpDuration) {
    const float t = jumpTimer_ / jumpDuration;
    // The sine is 0 at both ends and 1 halfway, so the gripper passes the middle at the full jump
    // height above the straight line.
    const Vec3 lift = kUp * (std::sin(t * kPi) * jumpHeight_);
    armPosTrans_->SetPosition(Lerp(jumpStartPos_, jumpEndPos_, t) + lift);
    return;
  }

  armPosTrans_->SetPosition(jumpEndPos_);
  // Without this the gripper would glide back to its former target at once.
  targetPos_ = jumpEndPos_;
  targetTrans_ = nullptr;
  isJumping_ = false;
  // The callback may start another jump. Its own callback must not be overwritten, so the old one
  // is taken out first, and isIdle_ is worked out only afterwards.
  CallCopy(std::exchange(armMoveCompleteCallBack_, nullptr));
  isIdle_ = !isJumping_;
}

void RoboticView::SetHasItem(bool hasItem) {
  hasItem_ = hasItem;
  if (resTrans_) resTrans_->SetActive(hasItem);
}

void RoboticView::StartClampWork() {
  if (armClampAni_) armClampAni_->SetBool(kClampFlag, true);
}

void RoboticView::OpenClamp(Action onOpen) {
  if (roboticClampAniBehavior_) {
    roboticClampAniBehavior_->onClampOpen = std::move(onOpen);
  } else {
    // Without the gripper's component no event would come, so the action runs at once and the
    // owner's sequence goes on.
    CallCopy(std::move(onOpen));
  }
}

float RoboticView::SpeedMul() const {
  return FactoryMgr::Instance().GetBoostSpeedMul() * localSpeedMul_;
}

void RoboticView::RefreshSpeed() {
  if (armCreateAni_) armCreateAni_->SetSpeed(SpeedMul());
  if (armClampAni_) armClampAni_->SetSpeed(SpeedMul());
}

void RoboticView::SetLocalSpeedMul(float mul) {
  // At a factor of 0 a jump would never land, nor call its callback.
  localSpeedMul_ = std::max(mul, kMinLocalSpeedMul);
  RefreshSpeed();
}

}  // namespace millrace
