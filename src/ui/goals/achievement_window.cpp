/*
 * Lists the achievements and shows a panel when one is claimed. OnPreOpen takes the list from
 * AchievementMgr; a cell then calls ShowComplete, which fills in the reward and brings up the
 * panel. OK hides the panel again and asks for an interstitial ad.
 */
#include "ui/goals/achievement_window.h"

#include "economy/achievements/achievement_mgr.h"
#include "economy/ads/my_ad_manager.h"
#include "engine/ui/graphics/text.h"
#include "foundation/nq_tools.h"
#include "ui/widgets/pad_scale.h"

namespace millrace {

const RegisterComponent<AchievementWindow> kAchievementWindow;

void AchievementWindow::InitCtrl() {
  const Node& root = GetNode();
  btnClose_ = root.Require<PointerTarget>("Root/BG/btnClose");
  bgTrans_ = root.Require("Root/BG");
  dataList_.Attach(root.Require("Root/BG/achievementBg/Scroll"));
  completePanel_ = root.Require("Root/Complete");
  txtTip_ = root.Require<Text>("Root/Complete/txtTip");
  btnOK_ = root.Require<PointerTarget>("Root/Complete/btnOK");
  // Hidden here whatever the template says, so the panel first appears with a claim.
  NQTools::SetExpandActive(completePanel_, false);
}

// The list is filled before the window grows, so that it never shows the last factory's rows.
void AchievementWindow::OnPreOpen() {
  ScaleForScreen(bgTrans_);
  dataList_.Show(AchievementMgr::Instance().GetDataList());
}

void AchievementWindow::InitMsg() {
  bindings.Click(btnClose_, this, &AchievementWindow::CloseWindow);
  bindings.Click(btnOK_, this, &AchievementWindow::OnOKClick);
}

void AchievementWindow::ShowComplete(float profit) {
  Util::SetTextFormat(txtTip_, "Reward: profit X{0}", profit);
  NQTools::SetExpandActive(completePanel_, true);
  // The list from OnPreOpen is kept and only its cells are drawn again, so that the claimed one
  // shows its new state.
  dataList_.Redraw();
}

void AchievementWindow::OnOKClick() {
  NQTools::SetExpandActive(completePanel_, false);
  MyAdManager::Instance().ShowInterstitialAD();
}

}  // namespace millrace
