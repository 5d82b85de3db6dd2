#pragma once

#include "foundation/view/i_fly_ani.h"
#include "foundation/view/view_base.h"

namespace millrace {

// Flies an item along a parabola or a straight line, turning it on the way. It arrives when it
// reaches the target, when the target is gone, or after five seconds. The speed boost does not
// hurry it.
class GeneralView_FlyAniVer final : public ViewBase, public IFlyAni {
 public:
  static constexpr float kDefaultMidPointHeight = 4;

  // ClearData gives the item back to the object pool with `recycleOnClear`, else destroys it.
  GeneralView_FlyAniVer(Node* itemGO, bool recycleOnClear)
      : ViewBase(itemGO), recycleOnClear_(recycleOnClear) {}

  bool IsInFly() const override { return isInFly_; }
  void Update() override;
  Handle<Node> GetItemGO() const override { return ItemGO; }
  Handle<Node> GetTrans() const override { return Trans; }
  void ClearData() override;
  void FlyToTarget(Node* targetTrans, float initSpeed, float mindPointHeight, bool useParabola,
                   std::optional<Quat> endRotation = {}) override;
  void FlyToTarget(Node* targetTrans, float initSpeed, bool useParabola,
                   std::optional<Quat> endRotation = {}) {
    FlyToTarget(targetTrans, initSpeed, kDefaultMidPointHeight, useParabola, endRotation);
  }
  void SetArrivedCallback(Action onArrived) override { onArrived_ = std::move(onArrived); }
  void ForceArrived() override;

 private:
  // False once the item is there.
  bool MoveTowards(Vec3 target);

  Handle<Node> targetTrans_;
  Vec3 startPosition_ = kZero;
  Quat startRot_ = kNoRotation;
  Quat targetRot_ = kNoRotation;
  float flightTimer_ = 0;
  float moveSpeed_ = 6;
  float midPointHeight_ = kDefaultMidPointHeight;
  Action onArrived_;
  bool useParabola_ = true;
  bool recycleOnClear_;
  bool isInFly_ = false;
};

}  // namespace millrace
