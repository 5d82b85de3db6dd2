/*
 * Shows what a chest is worth and pays that sum when it is sold. OpenWindow has to store the gift,
 * the factory and the reward before it asks for the window, because OnPreOpen fills the labels
 * from them. Selling pays first, then closes, and OnPreClose hands the gift back.
 */
#include "ui/tips/gold_item_window.h"

#include "economy/ads/my_ad_manager.h"
#include "economy/tips/tip_gift.h"
#include "engine/ui/graphics/image.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"
#include "ui/rewards/pay_gold.h"
#include "ui/widgets/controls.h"

namespace millrace {
namespace {

constexpr int kFlyingCoins = 10;

}  // namespace

const RegisterComponent<GoldItemWindow> kGoldItemWindow;

void GoldItemWindow::InitMsg() {
  bindings.Click(GetNode().Require<PointerTarget>("Root/btnOK"), this,
                 &GoldItemWindow::OnSellClick);
}

void GoldItemWindow::OpenWindow(TipGiftInfo* gift, int factoryID) {
  if (!gift) return Log::Error("tipGiftInfo cant be null");
  CloseWindow();  // Gives back a chest that it still shows.
  tipGiftInfo_ = gift;
  factoryID_ = factoryID;
  reward_ = gift->GetRewardCount();
  WindowMgr::Instance().OpenWindow<GoldItemWindow>();
}

void GoldItemWindow::OnPreOpen() {
  const Node& root = GetNode();
  SetLabel(root.Require<Text>("Root/txtCount"), ToolMgr::ACNum(reward_));
  const RefMap* map = RefMap::Find(factoryID_);
  if (!map || !tipGiftInfo_) return;
  if (TipGiftInfo::HasTreasure(*map)) {
    Util::SetText(root.Require<Text>("Root/title/txtTitle"), "TREASURE CHEST!");
  }
  Util::SetText(root.Require<Text>("Root/txtTip"),
                "Great, we got a treasure chest. You can get a lot of money by selling it!");
  Util::SetSprite(root.Require<Image>("Root/iconGold"),
                  tipGiftInfo_->GetIconStr(false, factoryID_));
}

void GoldItemWindow::OnPreClose() {
  // The field is emptied before the call, so a second close finds no gift and cannot recycle it
  // twice.
  if (const Handle<TipGiftInfo> gift = std::exchange(tipGiftInfo_, nullptr)) gift->Recycle();
}

void GoldItemWindow::OnSellClick() {
  // The reward drops to 0 as it is read, so another tap before the window is gone has no gold left
  // to pay.
  PayGold(std::exchange(reward_, 0), GetNode(), kFlyingCoins);
  CloseWindow();
  MyAdManager::Instance().ShowInterstitialAD();
}

}  // namespace millrace
