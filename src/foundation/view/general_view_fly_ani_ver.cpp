/*
 * Moves an item from where it stood at take-off to a target node, whose position is read anew at
 * each update. FlyToTarget records the start and resets the timer, and Update advances the timer
 * and asks MoveTowards for the next pose. The first time no pose is left to take, ForceArrived
 * ends the flight, hides the item and runs the callback.
 */
#include "foundation/view/general_view_fly_ani_ver.h"

#include "engine/core/frame_time.h"
#include "foundation/object_pool.h"

namespace millrace {
namespace {

constexpr float kArriveDistance = 0.025f;
constexpr float kMinFlightTime = 0.01f;
constexpr float kMaxFlightTime = 5;

}  // namespace

void GeneralView_FlyAniVer::FlyToTarget(Node* targetTrans, float initSpeed, float mindPointHeight,
                                        bool useParabola, std::optional<Quat> endRotation) {
  targetTrans_ = targetTrans;
  moveSpeed_ = initSpeed;
  midPointHeight_ = mindPointHeight;
  useParabola_ = useParabola;
  startPosition_ = Trans->Position();
  startRot_ = Trans->Rotation();
  targetRot_ = endRotation.value_or(startRot_);
  flightTimer_ = 0;
  isInFly_ = true;
}

void GeneralView_FlyAniVer::Update() {
  if (!isInFly_ || !Trans) return;
  flightTimer_ += FrameTime::Delta();
  const bool flying =
      targetTrans_ && flightTimer_ < kMaxFlightTime && MoveTowards(targetTrans_->Position());
  if (!flying) ForceArrived();
}

bool GeneralView_FlyAniVer::MoveTowards(Vec3 target) {
  if (Distance(Trans->Position(), target) <= kArriveDistance) return false;

  // Speed 6 over 12 units gives 2 seconds. The distance is to the target's present place, so the
  // duration changes as the target moves.
  const float atSpeed = Distance(startPosition_, target) / moveSpeed_;
  const float duration =
      atSpeed > kMinFlightTime ? std::min(atSpeed, kMaxFlightTime) : kMinFlightTime;
  const float t = flightTimer_ / duration;
  if (t >= 1) {
    Trans->SetPosition(target);
    return false;
  }
  // A quadratic Bezier curve whose control point is the raised midpoint.
  const float lift = useParabola_ ? 2 * t * (1 - t) * midPointHeight_ : 0;
  // With height 4 the lift is 1.5 at t = 0.25 and peaks at 2 at t = 0.5.
  Trans->SetPose(Lerp(startPosition_, target, t) + kUp * lift, Slerp(startRot_, targetRot_, t));
  return true;
}

void GeneralView_FlyAniVer::ForceArrived() {
  targetTrans_ = nullptr;
  isInFly_ = false;
  if (ItemGO) ItemGO->SetActive(false);
  // The member is emptied before the callback runs, so a repeated arrival does not run it again
  // and a callback set meanwhile is kept.
  CallCopy(std::exchange(onArrived_, {}));
}

void GeneralView_FlyAniVer::ClearData() {
  targetTrans_ = nullptr;
  isInFly_ = false;
  onArrived_ = {};
  if (recycleOnClear_) {
    ObjectPool::Instance().Recycle(ItemGO);
  } else if (ItemGO) {
    ItemGO->Destroy();
  }
}

}  // namespace millrace
