/*
 * Draws one mission and runs its collect button and its slides. SetData stores the mission and
 * fills the row through Refresh, or hides it when the mission's type is Null. SlideOut moves the
 * row away and sets refreshX_, which makes the next SetData bring it in from the other side.
 * tweener_ holds the current slide and blocks taps while it runs.
 */
#include "ui/goals/mission_view.h"

#include "economy/currency_mgr.h"
#include "economy/missions/mission_info.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/pointer_target.h"
#include "engine/ui/graphics/image.h"
#include "foundation/messages/send.h"
#include "foundation/nq_tools.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"
#include "ui/widgets/controls.h"

namespace millrace {
namespace {

// Measured from the resting place at x 0: the row leaves towards 750 and comes back from -750.
constexpr float kOffsetBgX = 750;
constexpr float kSlideSeconds = 0.5f;

std::string_view IconOf(MissionType type) {
  switch (type) {
    case MissionType::PlayTime:
      return "hourglass";
    case MissionType::Earn:
      return "coin_34";
    case MissionType::Spend:
      return "coin_sack";
    case MissionType::ReachFloor:
      return "truck";
    case MissionType::UnlockFactory:
      return "research_map";
    default:
      return "machine_1";
  }
}

}  // namespace

MissionView::MissionView(Node& row)
    : ItemGO(&row),
      bg_(row.Require("BG")),
      imgIcon_(row.Find<Image>("BG/Tile/icon")),
      txtDesc_(row.Require<Text>("BG/Text")),
      imgFill_(row.Require<Image>("BG/fillBg/fill")),
      txtReward_(row.Require<Text>("BG/btnCollect/txtCount")),
      imgBtnLock_(row.Require("BG/btnCollect/btnCollectUnactive")),
      btnComplete_(row.Require("BG/btnCollect")) {
  if (!btnComplete_) return;
  btnComplete_->GetOrAdd<PointerTarget>()->onClick.Add(this, &MissionView::OnCompleteClick);
}

void MissionView::SetData(MissionInfo& missionInfo) {
  // The flag is used up here, so later updates of the same mission do not start the slide again.
  if (std::exchange(refreshX_, false)) {
    Util::SetPosX(bg_, -kOffsetBgX);
    SlideTo(0);
  }
  missionInfo_ = &missionInfo;
  const bool isFilled = missionInfo.MissionType() != MissionType::Null;
  if (isFilled) Refresh(missionInfo);
  ItemGO->SetActive(isFilled);
}

bool MissionView::Shows(int slotIndex) const {
  return missionInfo_ && missionInfo_->MissionIndex() == slotIndex;
}

void MissionView::Refresh(const MissionInfo& mission) {
  FormatArgs args;
  // A non-zero FactorId becomes argument 0 of the text and moves the target to argument 1;
  // otherwise the target is argument 0.
  if (mission.Data() && mission.Data()->refMission.FactorId != 0) {
    args.emplace_back(mission.Data()->refMission.FactorId);
  }
  args.emplace_back(ToolMgr::ACNum(mission.TargetValue()));
  Util::SetTextFormat(txtDesc_, mission.GetDesc(), std::move(args));
  Util::SetSprite(imgIcon_, IconOf(mission.MissionType()));
  SetLabel(txtReward_, std::to_string(mission.Reward()));
  // Capped so that an overshoot gives a full bar: 30 of 100 fills 0.3 of it, and 150 of 100 fills
  // 1.0.
  const double progress = std::min(mission.CurValue() / mission.TargetValue(), 1.0);
  if (imgFill_) imgFill_->SetFillAmount(static_cast<float>(progress));
  NQTools::SetExpandActive(imgBtnLock_, !mission.CanComplete());
}

void MissionView::SlideOut(Action done) {
  // With nothing to move, done still has to run, because the window holds its list still until
  // then.
  if (!bg_) return done();
  refreshX_ = true;
  SlideTo(kOffsetBgX).OnComplete(std::move(done));
}

Tween MissionView::SlideTo(float x) {
  // The running slide is stopped first, so that two tweens do not pull bg_ along X at once.
  tweener_.Kill();
  return tweener_ = tween::LocalMove(bg_, Axis::X, x, kSlideSeconds).SetOwner(this);
}

void MissionView::OnCompleteClick() {
  if (tweener_.IsActive() || !missionInfo_ || !missionInfo_->CanComplete()) return;
  // The reward is read and sent before CompleteMission runs, which may change the mission.
  Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, btnComplete_->Position(),
                missionInfo_->Reward());
  missionInfo_->CompleteMission();
}

}  // namespace millrace
