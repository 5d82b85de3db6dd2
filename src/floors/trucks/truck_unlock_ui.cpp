/*
 * Presents either a gold offer or an ad offer by switching three buttons under one root. Clicks
 * pass through to two events, and both ad buttons raise the same one, so a listener cannot tell
 * them apart.
 */
#include "floors/trucks/truck_unlock_ui.h"

#include "economy/currency_mgr.h"
#include "engine/tween/tweens.h"
#include "foundation/tool_mgr.h"
#include "ui/widgets/click_proxy.h"
#include "ui/widgets/controls.h"

namespace millrace {
namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;

}  // namespace

TruckUnlockUI::TruckUnlockUI(Node* root) : root_(root) {
  btnUnlock_ = BindButton("Scale/btn_unlock", onUnlockClick);
  btnUnlock_Inactive_ = BindButton("Scale/btn_ad", onADClick);
  btnUnlock_NormalAD_ = BindButton("Scale/btn_NormalAD", onADClick);
  txtUnlockCost_ = btnUnlock_->Require<Text>("num");
}

Handle<Node> TruckUnlockUI::BindButton(std::string_view path, const Event<>& click) {
  const Handle<Node> button = root_->Require(path);
  // The lambda holds the event by reference, so `click` has to live as long as this object, as its
  // own members do.
  button->GetOrAdd<ClickProxy>()->OnMouseUpAsButtonEvent.Add(this, [&click] { click(); });
  return button;
}

void TruckUnlockUI::OfferForGold(double cost) {
  root_->SetActive(true);
  btnUnlock_->SetActive(true);
  btnUnlock_NormalAD_->SetActive(false);
  // With 50 gold and a cost of 80 the ad button shows too; with exactly 80 it stays hidden.
  btnUnlock_Inactive_->SetActive(cost > CurrencyMgr::Instance().Gold());
  SetLabel(txtUnlockCost_, ToolMgr::ACNum(cost));
}

void TruckUnlockUI::OfferForAd() {
  root_->SetActive(true);
  btnUnlock_NormalAD_->SetActive(true);
  btnUnlock_Inactive_->SetActive(false);
  btnUnlock_->SetActive(false);
}

void TruckUnlockUI::Pop() {
  popTween_.Kill();
  // A pop cut short leaves the root partly swollen, and the next would take that size as its
  // resting scale.
  root_->SetLocalScale(kOne);
  popTween_ = tween::Scale(root_, kPopScale, kPopSeconds).SetLoops(2, LoopType::Yoyo);
}

}  // namespace millrace
