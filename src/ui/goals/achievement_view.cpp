/*
 * Binds a list cell to an achievement: SetData fills in the texts, the bar and the button, and a
 * tap claims the reward and has the window celebrate it. The click is wired once in Awake and
 * works through data_, so it acts on whichever achievement the cell was given last.
 */
#include "ui/goals/achievement_view.h"

#include "economy/achievements/achievement_data.h"
#include "engine/ui/graphics/image.h"
#include "foundation/nq_tools.h"
#include "foundation/util.h"
#include "ui/goals/achievement_window.h"
#include "ui/widgets/controls.h"

namespace millrace {

void AchievementView::Awake() {
  const Node& cell = GetNode();
  imgIcon_ = cell.Find<Image>("BG/Tile/icon");
  txtReward_ = cell.Require<Text>("BG/Top/txtReward");
  txtDesc_ = cell.Require<Text>("BG/txtDesc");
  txtFill_ = cell.Require<Text>("BG/fillBg/Text");
  imgFill_ = cell.Require<Image>("BG/fillBg/fill");
  imgComplete_ = cell.Require("BG/imgComplete");
  btnComplete_ = cell.Require<PointerTarget>("BG/btnGet");
  unActive_ = cell.Require("BG/btnGet/unActive");
  if (btnComplete_) btnComplete_->onClick.Add(this, &AchievementView::OnCompleteClick);
}

void AchievementView::SetData(AchievementData& data) {
  data_ = &data;
  ShowGoal(data);
  SetLabel(txtFill_, Format("{0}/{1}", data.CurValue(), data.GetCondition()));
  if (imgFill_) imgFill_->SetFillAmount(data.GetProgress());
  NQTools::SetExpandActive(imgComplete_, data.State() == AchievementState::Complete);
  // The button shows in the Doing state even before the goal is met; its unActive_ child then
  // marks it as not yet claimable.
  SetShown(btnComplete_, data.State() == AchievementState::Doing);
  NQTools::SetExpandActive(unActive_, !data.CanComplete());
}

// At every binding: the same row has another target in each factory.
void AchievementView::ShowGoal(const AchievementData& data) {
  const RefAchievement& row = data.refAchievement;
  Util::SetTextFormat(txtReward_, "Reward: profit X{0}", row.Profit);
  if (row.ProductID == 0) {
    Util::SetTextFormat(txtDesc_, row.Desc, data.GetCondition());
    Util::SetSprite(imgIcon_, "research_timber");
  } else {
    // ProductID 6 and 7 both give station 3, and so the sprite "machine_3".
    const int station = row.ProductID / 2;
    // The station is argument 0 of Desc here and the condition argument 1; without a product the
    // condition is argument 0.
    Util::SetTextFormat(txtDesc_, row.Desc, station, data.GetCondition());
    Util::SetSprite(imgIcon_, fmt::format("machine_{}", station));
  }
}

void AchievementView::OnCompleteClick() {
  if (!data_ || !data_->CanComplete()) return;
  data_->Complete();
  // Complete runs first, because ShowComplete redraws the list and the cell has to find its new
  // state.
  AchievementWindow::Instance()->ShowComplete(data_->refAchievement.Profit);
}

}  // namespace millrace
