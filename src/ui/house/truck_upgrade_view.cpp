/*
 * Shows one truck and handles its purchases. Refresh chooses the locked or the unlocked group and
 * fills in its price and figures. A tap asks TruckInfo to unlock or upgrade; after a payment
 * AnnouncePurchase sends the messages that have the views redrawn, and the camera turns to the
 * truck. Before SetData and after ClearData truckInfo_ is null, and then Refresh and the click
 * handlers do nothing.
 */
#include "ui/house/truck_upgrade_view.h"

#include "economy/factory/truck_info.h"
#include "economy/settings_mgr.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "floors/harvest/truck_view_base.h"
#include "foundation/nq_tools.h"
#include "foundation/shell.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"
#include "ui/tutorial/tutorial_mgr.h"
#include "world/factory_view.h"
#include "world/factory_view_mgr.h"

namespace millrace {

namespace {

// The first message makes TruckPanel choose its visible rows again, which brings up the next
// locked truck after an unlock.
void AnnouncePurchase() {
  Send::SendMsg(SendType::RefreshTruckUpgradeView);
  Send::SendMsg(SendType::RefreshHouseUpgradeView);
}

}  // namespace

TruckUpgradeView::TruckUpgradeView(Node* itemGO)
    : ViewBase(itemGO),
      inactiveGroup_(itemGO->Require("InActiveGroup")),
      btnUnlock_(*itemGO, {"InActiveGroup/Btn_unlock/active", "InActiveGroup/Btn_unlock/inactive",
                           "InActiveGroup/Btn_unlock/num", "InActiveGroup/Btn_unlock/icon"}),
      activeGroup_(itemGO->Require("ActiveGroup")),
      btnUpgrade_(*itemGO,
                  {"ActiveGroup/info/btnGroup/btn_active", "ActiveGroup/info/btnGroup/btn_inactive",
                   "ActiveGroup/info/btnGroup/money/num", "ActiveGroup/info/btnGroup/money/icon"}),
      txtLevel_(itemGO->Require<Text>("ActiveGroup/icon_active/lv")),
      sldWood_(itemGO->Require<Image>("ActiveGroup/info/wood/percentBG/percent")),
      txtWood_(itemGO->Require<Text>("ActiveGroup/info/wood/detail/num")),
      sldMoney_(itemGO->Require<Image>("ActiveGroup/info/money/percentBG/percent")),
      txtMoney_(itemGO->Require<Text>("ActiveGroup/info/money/detail/num")) {}

void TruckUpgradeView::SetData(TruckInfo* truckInfo) {
  truckInfo_ = truckInfo;
  // Both looks of a button lead to the same handler, so a tap can arrive when the truck cannot be
  // paid for, and the handlers have to test that themselves.
  btnUnlock_.Bind(bindings_, this, &TruckUpgradeView::OnUnlockClick);
  btnUpgrade_.Bind(bindings_, this, &TruckUpgradeView::OnUpgradeClick);
}

void TruckUpgradeView::ClearData() {
  bindings_.Clear();
  truckInfo_ = nullptr;
}

bool TruckUpgradeView::HasTruck() const { return truckInfo_ != nullptr; }

bool TruckUpgradeView::IsUnlocked() const {
  // A truck whose countdown is running is in the WaitCutDown state, so it still counts as locked
  // here and is drawn that way.
  return truckInfo_ && truckInfo_->State() == FloorState::Unlock;
}

void TruckUpgradeView::SetTotalActive(bool active) { NQTools::SetExpandActive(ItemGO, active); }

std::string TruckUpgradeView::DelayKey() const {
  // FloorID 12 gives "TruckUpgradeADDelay_12". Rows without a truck share the key that ends in 0.
  return fmt::format("TruckUpgradeADDelay_{}", truckInfo_ ? truckInfo_->RefFloor().FloorID : 0);
}

void TruckUpgradeView::Refresh() {
  // A hidden row keeps its old figures, so SetTotalActive has to come before Refresh when a row
  // appears.
  if (!truckInfo_ || !ItemGO->ActiveSelf()) return;
  NQTools::SetExpandActive(inactiveGroup_, !IsUnlocked());
  NQTools::SetExpandActive(activeGroup_, IsUnlocked());
  if (IsUnlocked()) {
    RefreshUnlocked(*truckInfo_);
  } else {
    btnUnlock_.ShowCost(truckInfo_->GetUnlockCost());
  }
}

void TruckUpgradeView::RefreshUnlocked(const TruckInfo& truck) {
  if (truck.IsMax()) {
    btnUpgrade_.ShowMax();
  } else {
    btnUpgrade_.ShowCost(truck.GetUpgradeCost());
  }
  Util::SetTextFormat(txtLevel_, "Lv{0}", truck.Level());
  Util::SetTextFormat(txtWood_, "{0:F2}/s", truck.GetProductSpeed());
  Util::SetTextFormat(txtMoney_, "{0}/s", ToolMgr::ACNum(truck.GetPerSecondIncome()));
  if (sldWood_) sldWood_->SetFillAmount(truck.GetSpeedRate());
  if (sldMoney_) sldMoney_->SetFillAmount(truck.GetGainRate());
}

void TruckUpgradeView::OnUnlockClick() {
  // A second payment would cut a running countdown short.
  if (!truckInfo_ || truckInfo_->State() == FloorState::WaitCutDown) return;
  if (!truckInfo_->CanUnlock()) {
    shell::ShowMsgTip("Not much cash");
    return;
  }
  // False is no refusal here, since CanUnlock has passed: the payment may have started a countdown
  // instead. The purchase is therefore announced either way, while the tutorial and the camera
  // wait for a truck that is really unlocked.
  const bool unlocked = truckInfo_->TryUnlock();
  AnnouncePurchase();
  if (!unlocked) return;
  TutorialMgr::Instance().TryNextStatus(TutorialStatus::UnlockFirstTruck);
  if (FollowTruck()) Send::SendMsg(SendType::RefreshTruckUpgradeView);
}

void TruckUpgradeView::OnUpgradeClick() {
  if (!truckInfo_) return;
  if (!truckInfo_->TryUpgrade()) {
    // The reason is worked out after the refusal. At the top level the price no longer matters, so
    // "Level Max" is tested first.
    shell::ShowMsgTip(truckInfo_->IsMax() ? "Level Max" : "Not much cash");
    return;
  }
  AnnouncePurchase();
  SettingsMgr::Instance().PlayVibrate(Haptic::Light);
  FollowTruck();
}

// The camera stays where it is when there is no current factory view, no view for this truck, or
// one that is not a TruckViewBase; the cast turns each of the last two into null.
bool TruckUpgradeView::FollowTruck() const {
  const FactoryView* factory = FactoryViewMgr::Instance().GetCurrentFactoryView();
  const auto* truck =
      factory ? dynamic_cast<TruckViewBase*>(factory->GetFloorViewWithInfo(truckInfo_)) : nullptr;
  if (truck) truck->FollowWithCamera();
  return truck != nullptr;
}

}  // namespace millrace
