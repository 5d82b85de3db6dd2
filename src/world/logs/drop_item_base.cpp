/*
 * Carries a reusable item along an arc and takes it out of play again. SetData launches it and
 * lets a tween drive the arc, with landing and the removal task hanging on the tween's completion;
 * a subclass can call the same launch, arc and landing steps from its own ticks instead. ClearData
 * ends whatever is still running and then goes through the virtual Hide, which drops the claim and
 * expires the handles.
 */
#include "world/logs/drop_item_base.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"

namespace millrace {

void DropItemBase::SetData(Vec3 spawnPos, Vec3 targetPos, float height, float duration,
                           float removeTime) {
  Launch(spawnPos, targetPos, height);
  const auto move = [this](float progress) { MoveAlongArc(progress); };
  flySequence_ = Sequence::Create(this)
                     .Append(tween::Float(Trans, 0, 1, duration, move).SetEase(Ease::Linear))
                     .Join(tween::Rotate(Trans, finalRotation_, duration));
  flySequence_.OnComplete([this, removeTime] {
    Land();
    autoDestroyCoroutine_ = StartTask(RemoveWhenUnclaimed(removeTime));
  });
}

// The claim is first looked at when the wait is over, so one taken and released before then does
// not prolong it.
Task DropItemBase::RemoveWhenUnclaimed(float seconds) {
  co_await Seconds(seconds);
  while (isReg_) co_await NextFrame();
  ClearData();
}

void DropItemBase::ClearData() {
  flySequence_.Complete();
  // Stopped after the flight is completed, because the flight's completion callback is what starts
  // this task.
  autoDestroyCoroutine_.Stop();
  Hide();
}

void DropItemBase::Hide() {
  if (ItemGO) ItemGO->SetActive(false);
  isReg_ = isCollected_ = isDestroyed_ = false;
  ExpireHandles();
}

void DropItemBase::Destroy() {
  if (std::exchange(isDestroyed_, true)) return;
  flySequence_.Kill();
  autoDestroyCoroutine_.Stop();
  TryUnreg();
  if (ItemGO) ItemGO->Destroy();
}

void DropItemBase::Collect() {
  if (isCollected_ || isDestroyed_) return;
  isCollected_ = true;
  ClearData();
}

void DropItemBase::Launch(Vec3 spawnPos, Vec3 targetPos, float height) {
  spawnPos_ = position_ = spawnPos;
  targetPosition_ = targetPos;
  flyHeight_ = height;
  isInFly_ = true;
  isReg_ = isCollected_ = isDestroyed_ = false;

  const auto anyAngle = [] { return Rng().Range(0.f, 360.f); };
  const Vec3 tumble{anyAngle(), anyAngle(), anyAngle()};
  finalRotation_ = Euler(0, tumble.y, 0);
  Trans->SetPose(spawnPos, Euler(tumble));
  ItemGO->SetActive(true);
}

void DropItemBase::MoveAlongArc(float progress) {
  position_ = Lerp(spawnPos_, targetPosition_, progress);
  // The sine is 0 at both ends and 1 halfway: a height of 2 adds 2 at progress 0.5 and about 1.41
  // at 0.25.
  position_.y += std::sin(kPi * progress) * flyHeight_;
  Trans->SetPosition(position_);
}

void DropItemBase::Land() {
  position_ = targetPosition_;
  isInFly_ = false;
  Trans->SetPose(position_, finalRotation_);
}

}  // namespace millrace
