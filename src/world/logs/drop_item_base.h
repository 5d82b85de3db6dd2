#pragma once

#include "engine/core/task.h"
#include "engine/tween/tween.h"
#include "foundation/view/view_base.h"

namespace millrace {

// An item that flies in an arc to a spot on the ground and lies there until someone claims it.
// Items are reused, so hiding one empties every handle to it: whoever was on the way to it finds it
// gone, and can never mistake its next life for the one that was claimed.
class DropItemBase : public ViewBase {
 public:
  explicit DropItemBase(Node* itemGO) : ViewBase(itemGO) {}

  // Flies on a tween. It clears itself `removeTime` after landing, or once unclaimed after that.
  void SetData(Vec3 spawnPos, Vec3 targetPos, float height, float duration, float removeTime);
  void ClearData() override;
  virtual void Hide();
  virtual void Destroy();
  void Collect();

  // False when it is claimed already.
  virtual bool TryReg() { return !std::exchange(isReg_, true); }
  // False when it was not claimed.
  virtual bool TryUnreg() { return std::exchange(isReg_, false); }

  Vec3 Position() const { return position_; }
  Vec3 TargetPosition() const { return targetPosition_; }
  bool IsCollected() const { return isCollected_; }
  bool IsDestroyed() const { return isDestroyed_; }
  bool IsInFly() const { return isInFly_; }
  bool IsReg() const { return isReg_; }

 protected:
  // Shows the item at the start of its arc, unclaimed and turned at random.
  void Launch(Vec3 spawnPos, Vec3 targetPos, float height);
  // `progress` runs from 0 to 1.
  void MoveAlongArc(float progress);
  void Land();

  Quat finalRotation_ = kNoRotation;  // A yaw only.

 private:
  Task RemoveWhenUnclaimed(float seconds);

  Vec3 spawnPos_ = kZero;
  Vec3 position_ = kZero;
  Vec3 targetPosition_ = kZero;
  float flyHeight_ = 0;
  bool isCollected_ = false;
  bool isDestroyed_ = false;
  bool isInFly_ = false;
  bool isReg_ = false;
  Sequence flySequence_;
  TaskHandle autoDestroyCoroutine_;
};

}  // namespace millrace
