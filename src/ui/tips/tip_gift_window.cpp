/*
 * Offers a gift's gold as it is, or multiplied by kAdMul for watching an ad. OpenWindow wraps the
 * amount in a Claim, and Refresh shows both sums from it. The OK button and the ad's callback both
 * end in Collect, which pays what the claim yields and closes the window if that claim is still
 * the one on show.
 */
#include "ui/tips/tip_gift_window.h"

#include "economy/ads/my_ad_manager.h"
#include "economy/tips/tip_gift.h"
#include "engine/ui/graphics/image.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"
#include "ui/rewards/pay_gold.h"
#include "ui/widgets/controls.h"

namespace millrace {
namespace {

constexpr float kAdMul = 10;
constexpr float kRevealSeconds = 2;  // The first gift shows the ad's offer alone for this long.
constexpr int kFlyingCoins = 10;

}  // namespace

const RegisterComponent<TipGiftWindow> kTipGiftWindow;

void TipGiftWindow::InitCtrl() {
  TipInfoWindowBase::InitCtrl();
  const Node& root = GetNode();
  imgRewardIcon_ = root.Require<Image>("Root/BG/imgRewardIcon");
  txtDesc_ = root.Require<Text>("Root/BG/txtDesc");
  txtRewardCount_ = root.Require<Text>("Root/BG/txtCount");
  btnAD_ = root.Require<PointerTarget>("Root/BG/btnAD");
  txtADReward_ = root.Require<Text>("Root/BG/btnAD/txtCount");
  SetLabel(root.Require<Text>("Root/BG/btnAD/layout/Text"), "x" + FormatNumber(kAdMul));
  SetShown(btnOK, false);
}

void TipGiftWindow::InitMsg() {
  TipInfoWindowBase::InitMsg();
  bindings.Click(btnAD_, this, &TipGiftWindow::OnADClick);
}

void TipGiftWindow::OpenWindow(TipInfo* tip) {
  const auto* gift = dynamic_cast<const TipGiftInfo*>(tip);
  if (!gift) return Log::Error("tipGiftInfo cant be null");
  TakeTip(tip);
  // Each gift gets its own Claim, which is how Collect tells it from an earlier one.
  reward_ = Claim(gift->GetRewardCount());
  WindowMgr::Instance().OpenWindow<TipGiftWindow>();
}

void TipGiftWindow::OnPreOpen() {
  TipInfoWindowBase::OnPreOpen();
  CallAfter(kRevealSeconds, this, [this] { SetShown(btnOK, true); });
}

void TipGiftWindow::Refresh() {
  Util::SetText(txtTitle, "RANDOM GIFT");
  SetLabel(txtRewardCount_, ToolMgr::ACNum(reward_.Amount()));
  // A gift of 500 offers 5000 here, the same product that Collect pays for the ad.
  SetLabel(txtADReward_, ToolMgr::ACNum(reward_.Amount() * kAdMul));
  if (const auto* gift = dynamic_cast<const TipGiftInfo*>(tipInfo.Get())) {
    Util::SetSprite(imgRewardIcon_, gift->GetIconStr(true, 0));
    Util::SetText(txtDesc_, gift->refTipGift.Desc);
  }
}

void TipGiftWindow::OnADClick() {
  // The callback carries the claim as it was at the tap. If another gift has replaced it by the
  // time the ad ends, the reward is still that of the first.
  MyAdManager::Instance().ShowRewardAD(
      AdType::TipGift, Guard(this, [this, reward = reward_] { Collect(reward, kAdMul); }));
}

void TipGiftWindow::Collect(const Claim& reward, float multiple) {
  if (const std::optional<double> gold = reward.Take()) {
    PayGold(*gold * multiple, btnAD_ ? btnAD_->GetNode() : GetNode(), kFlyingCoins);
  }
  // An ad that ends late, for an earlier gift, must not close the window on the present one.
  if (reward == reward_) CloseWindow();
}

}  // namespace millrace
