/*
 * Plays one cut as a single sequence, so that speed changes and an early stop act on one tween. A
 * pooled block slides to the blade, then moves on while its Z scale shrinks to 0, and the cutter
 * is called for each pad on the way. ClearData has to follow PlayCutAni even after a full cut, to
 * give back the block.
 */
#include "floors/board_press/wood_machine_view4_sub_work_view.h"

#include "economy/factory/factory_mgr.h"
#include "engine/anim/animator.h"
#include "engine/tween/tweens.h"
#include "floors/board_press/build_view_4.h"
#include "foundation/object_pool.h"

namespace millrace {
namespace {

constexpr float kFeedSeconds = 0.5f;
constexpr float kCutSeconds = 2;
constexpr float kPushSeconds = 1.5f;
constexpr float kPadInterval = 0.2f;

}  // namespace

void WoodMachineView4_SubWorkView::PlayCutAni(const TransData& pose, Action onComplete) {
  WoodMachineView_4& cutter = buildView_4_.woodMachineView_4;
  tempBigWoodGO_ = ObjectPool::Instance().Get("Other/Wood", "wood_4_0", buildView_4_.ItemGO);
  tempBigWoodGO_->SetPose(pose.position, Euler(pose.rotation));
  SetPushing(true);

  const auto slideTo = [this](const Node* point, float seconds) {
    return tween::Move(tempBigWoodGO_, point->Position(), seconds).SetEase(Ease::Linear);
  };
  // The push ends at 1.5 seconds, before another cut can start: even at the last step the forklift
  // needs (1.5 + 0.4 + 0.4 + 1.5) / 2 = 1.9 seconds between loads, and the boost scales both
  // alike.
  const Sequence cut =
      Sequence::Create(this)
          .Append(slideTo(cutter.bigWoodTargetPos, kFeedSeconds))
          .Append(slideTo(cutter.bigWoodCutTargetPos, kCutSeconds))
          .Join(tween::Scale(tempBigWoodGO_, Axis::Z, 0, kCutSeconds).SetEase(Ease::Linear))
          .InsertCallback(kPushSeconds, [this] { SetPushing(false); });
  // Pads leave from 0.5 to 0.5 + 0.2 * 7 = 1.9 seconds; the cut ends at 2.5.
  for (int i = 0; i < kPadsPerBlock; ++i) {
    cut.InsertCallback(kFeedSeconds + kPadInterval * static_cast<float>(i),
                       [&cutter] { cutter.CreateWoodPad(); });
  }
  cutAniTween_ = cut.OnComplete(std::move(onComplete));
  RefreshSpeed();
}

void WoodMachineView4_SubWorkView::SetPushing(bool pushing) {
  isPushing_ = pushing;
  buildView_4_.pushMachineAnim->SetBool("IsPush", pushing);
}

void WoodMachineView4_SubWorkView::RefreshSpeed() {
  cutAniTween_.SetTimeScale(FactoryMgr::Instance().GetBoostSpeedMul());
}

void WoodMachineView4_SubWorkView::ClearData() {
  cutAniTween_.Kill();
  // The animator is shared by all cuts, so a cut that has finished its own push must not stop a
  // newer one's.
  if (isPushing_) SetPushing(false);
  if (const Handle<Node> block = std::exchange(tempBigWoodGO_, nullptr)) {
    // PlayCutAni sets only a block's pose, so the shrunken scale is put back here.
    block->SetLocalScale(kOne);
    ObjectPool::Instance().Recycle(block);
  }
}

}  // namespace millrace
