/*
 * Shows one offer at a time and pays it from the callback of a rewarded ad. OpenWindow stores the
 * type with a fresh Claim, and Fill sets the texts, the button and the ad type to match.
 * OnCollectClick hands a copy of the offer to the callback, and Grant pays from that copy rather
 * than from the fields, which may hold a newer offer by then. The dialog grows from nothing:
 * OnPreOpen sets the scale to 0, and OnOpen tweens it to the value read in InitCtrl.
 */
#include "ui/rewards/fly_reward_window.h"

#include <cmath>

#include "economy/ads/my_ad_manager.h"
#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "engine/core/date_time.h"
#include "engine/text/text_key.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/image.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/pad_scale.h"

namespace millrace {
namespace {

constexpr float kPopInSeconds = 0.3f;

// How long a bonus lasts with its research: "3", or "4.5".
std::string Minutes(float baseSeconds, ProfitType research) {
  // Research counts in minutes: a base of 180 seconds and a profit of 1.5 give 90 / 60 + 180 / 60
  // = 4.5, shown with one decimal, while a whole result is shown with none.
  const float extraSeconds = UpgradeMgr::Instance().GetProfit(research) * kSecondsPerMinute;
  const float minutes = extraSeconds / kSecondsPerMinute + baseSeconds / kSecondsPerMinute;
  return FormatNumber(minutes, minutes == std::floor(minutes) ? "F0" : "F1");
}

}  // namespace

const RegisterComponent<FlyRewardWindow> kFlyRewardWindow;

void FlyRewardWindow::InitCtrl() {
  const Node& root = GetNode();
  bg_ = root.Require("Root/BG");
  btnClose_ = root.Require<PointerTarget>("Root/BG/btnClose");
  btnCollect_ = root.Require<PointerTarget>("Root/BG/btnCollect");
  btnBoost_ = root.Require<PointerTarget>("Root/BG/btnBoost");
  btnAutoCollect_ = root.Require<PointerTarget>("Root/BG/btnAutoCollect");
  txtTitle_ = root.Require<Text>("Root/BG/title");
  txtDesc_ = root.Require<Text>("Root/BG/Text (1)");
  txtReward_ = root.Require<Text>("Root/BG/BG/txtCount");
  txtBoostTime_ = root.Require<Text>("Root/BG/btnBoost/txtCount");
  imgIcon_ = root.Require<Image>("Root/BG/BG/imgIcon");
  targetScale_ = DialogScale();
}

void FlyRewardWindow::InitMsg() {
  bindings.Click(btnClose_, this, &FlyRewardWindow::CloseWindow);
  // One handler serves all three, since Fill shows just the button that fits curRewardType_.
  for (const Handle<PointerTarget> button : {btnCollect_, btnBoost_, btnAutoCollect_}) {
    bindings.Click(button, this, &FlyRewardWindow::OnCollectClick);
  }
}

void FlyRewardWindow::OnPreOpen() { Util::SetScale(bg_, 0); }

void FlyRewardWindow::OnOpen() { tween::Scale(bg_, targetScale_, kPopInSeconds); }

void FlyRewardWindow::OpenWindow(FlyRewardType type, double reward) {
  curRewardType_ = type;
  // A new Claim, not a new amount in the old one, which an ad still running may share.
  reward_ = Claim(reward);
  Fill();
  WindowMgr::Instance().OpenWindow<FlyRewardWindow>();
}

void FlyRewardWindow::Fill() {
  using enum FlyRewardType;
  SetShown(txtReward_, curRewardType_ == Coin);
  SetShown(txtDesc_, curRewardType_ != Coin);
  SetShown(btnCollect_, curRewardType_ == Coin);
  SetShown(btnBoost_, curRewardType_ == Boost);
  SetShown(btnAutoCollect_, curRewardType_ == AutoCollect);

  switch (curRewardType_) {
    case Coin:
      Present(AdType::fly_coin, TextKey("Free Cash"), "coin_34");
      SetLabel(txtReward_, ToolMgr::ACNum(reward_.Amount()));
      break;
    case Boost: {
      Present(AdType::fly_boost, TextKey("Speed Up"), "energy");
      const std::string minutes = Minutes(FactoryMgr::MAX_BOOST_TIME, ProfitType::BoostTime);
      Util::SetTextFormat(txtDesc_, "SPEED UP YOUR WORLD FOR {0} MIN!", minutes);
      Util::SetTextFormat(txtBoostTime_, "{0}m", minutes);
      break;
    }
    case AutoCollect:
      Present(AdType::fly_collect, TextKey("Auto Collect"), "Bonus_5B");
      Util::SetTextFormat(txtDesc_, "AUTO COLLECT IN ALL WORLD FOR {0} MIN!",
                          Minutes(FactoryMgr::MAX_COLLEC_TIME, ProfitType::AutoCollectTime));
      break;
  }
}

void FlyRewardWindow::Present(AdType adType, std::string_view title, std::string_view icon) {
  adType_ = adType;
  Util::SetText(txtTitle_, title);
  Util::SetSprite(imgIcon_, icon);
}

void FlyRewardWindow::OnCollectClick() {
  MyAdManager::Instance().ShowRewardAD(
      adType_,
      Guard(this, [this, type = curRewardType_, reward = reward_] { Grant(type, reward); }));
}

void FlyRewardWindow::Grant(FlyRewardType type, const Claim& reward) {
  // Taking empties the amount for all copies, so a second ad for the same offer ends here. Boost
  // and auto-collect carry 0, which still counts as a value and passes.
  const std::optional<double> gold = reward.Take();
  if (!gold) return;
  switch (type) {
    case FlyRewardType::Coin:
      CurrencyMgr::Instance().AddCoin(*gold);
      break;
    case FlyRewardType::Boost:
      Send::SendMsg(SendType::OpenBoost);
      break;
    case FlyRewardType::AutoCollect:
      Send::SendMsg(SendType::OpenAutoCollect);
      break;
  }
  // Take leaves the shared pointer in place, so the comparison still tells whether the window
  // shows this offer; a newer one stays open.
  if (reward == reward_) CloseWindow();
}

}  // namespace millrace
