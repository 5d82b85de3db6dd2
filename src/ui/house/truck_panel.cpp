/*
 * Builds the truck rows from the page's children and binds them to a factory. SetData gives each
 * truck its row and listens for RefreshTruckUpgradeView, whose handler first decides which rows
 * show and then redraws them. ClearData undoes the bindings. The button to the next factory sends
 * NextFactory once the camera is released and the house window is told to close.
 */
#include "ui/house/truck_panel.h"

#include "economy/factory/factory_mgr.h"
#include "foundation/nq_tools.h"
#include "ui/house/upgrade_house_window.h"
#include "world/camera/camera_view_mgr.h"

namespace millrace {

NextWorldView::NextWorldView(Node* itemGO)
    : ViewBase(itemGO),
      inactive_(itemGO->Require("inactive")),
      active_(itemGO->Require("active")),
      btnNextWorld_(itemGO->Require<PointerTarget>("active/btn")) {}

void NextWorldView::SetData() { bindings_.Click(btnNextWorld_, this, &NextWorldView::OnNextClick); }

void NextWorldView::Refresh() {
  const bool isOpen = FactoryMgr::Instance().CanShowNextFactoryButton();
  NQTools::SetExpandActive(active_, isOpen);
  NQTools::SetExpandActive(inactive_, !isOpen);
}

void NextWorldView::OnNextClick() {
  CameraViewMgr::Instance().StopFollowTarget();
  WindowMgr::Instance().CloseWindow<UpgradeHouseWindow>();
  Send::SendMsg(SendType::NextFactory);
}

TruckPanel::TruckPanel(Node* itemGO) : ViewBase(itemGO) {
  for (Node* child : itemGO->Children()) {
    if (child->Name().find("TruckOption") != std::string::npos) {
      truckUpgradeViewList_.emplace_back(child);
    } else {
      nextWorldView_.emplace(child);
    }
  }
}

void TruckPanel::SetData(FactoryInfo& factoryInfo) {
  for (const auto& [number, truck] : factoryInfo.factoryHouseInfo.TruckInfoDic()) {
    // Trucks are numbered from 1: with four rows, truck 4 takes index 3, and truck 5 is logged and
    // left out.
    if (number <= std::ssize(truckUpgradeViewList_)) {
      truckUpgradeViewList_[number - 1].SetData(truck);
    } else {
      Log::Error("{} has no row for truck {}", ItemGO->Path(), number);
    }
  }
  if (nextWorldView_) nextWorldView_->SetData();
  bindings_.Message(SendType::RefreshTruckUpgradeView, this, &TruckPanel::RefreshTotalView);
  RefreshTotalView();
}

void TruckPanel::ClearData() {
  bindings_.Clear();
  for (TruckUpgradeView& row : truckUpgradeViewList_) row.ClearData();
  if (nextWorldView_) nextWorldView_->ClearData();
}

void TruckPanel::RefreshTotalView() {
  bool hasShownLocked = false;
  for (TruckUpgradeView& row : truckUpgradeViewList_) {
    // The exchange is reached only by a locked row with a truck, and yields false just once. With
    // trucks 1 and 2 unlocked, row 3 is the next and row 4 stays hidden, as does a row without a
    // truck.
    const bool isNext = row.HasTruck() && !row.IsUnlocked() && !std::exchange(hasShownLocked, true);
    row.SetTotalActive(row.IsUnlocked() || isNext);
  }
  // Visibility has to be settled first, because a row's Refresh skips it while it is hidden.
  Refresh();
}

void TruckPanel::Refresh() {
  for (TruckUpgradeView& row : truckUpgradeViewList_) row.Refresh();
  if (nextWorldView_) nextWorldView_->Refresh();
}

Handle<Node> TruckPanel::FirstUnlockButton() const {
  return truckUpgradeViewList_.empty() ? nullptr : truckUpgradeViewList_.front().UnlockButton();
}

}  // namespace millrace
