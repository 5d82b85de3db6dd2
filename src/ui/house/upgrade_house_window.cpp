/*
 * Runs the house window with its page of workers and its page of trucks. SetData, called by
 * whoever opens the window, binds both panels, picks a page and scrolls to the top. From then on
 * messages lead to RefreshView, which redraws the panels and the hints on the tabs. ClearMsg
 * unbinds the panels and resets isSetData_, so each opening needs its own SetData. The tutorial's
 * status can hold back a change of page or the closing by button.
 */
#include "ui/house/upgrade_house_window.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/frame_time.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/stay_below.h"
#include "foundation/nq_easy_method.h"
#include "foundation/nq_tools.h"
#include "ui/hud/main_window.h"
#include "ui/tutorial/tutorial_mgr.h"
#include "world/camera/camera_view_mgr.h"
#include "world/house/factory_house_proxy.h"

namespace millrace {

namespace {

// Outside the tutorial the action is free; within it, only the given step allows it.
bool IsFreeOrAt(TutorialStatus step) {
  const TutorialMgr& tutorial = TutorialMgr::Instance();
  return !tutorial.IsInTutorial() || tutorial.status == step;
}

}  // namespace

const RegisterComponent<UpgradeHouseWindow> kUpgradeHouseWindow;

void UpgradeHouseWindow::Tab::Show(bool isSelected) const {
  NQTools::SetExpandActive(active, isSelected);
  NQTools::SetExpandActive(inactive, !isSelected);
}

void UpgradeHouseWindow::Tab::ShowHint(bool show) const {
  // Each look has its own "hint" child. Both are set, so the hint is still right after the tab
  // changes its look.
  for (const Handle<Node>& look : {active, inactive}) {
    if (look) NQTools::SetExpandActive(look->Find("hint"), show);
  }
}

Handle<PointerTarget> UpgradeHouseWindow::Tab::Target() const {
  // Taps are taken by the inactive look alone, as the selected tab has no page to switch to.
  return inactive ? inactive->Require<PointerTarget>() : nullptr;
}

void UpgradeHouseWindow::InitCtrl() {
  const Handle<Node> root = GetNode().Require("Root/PageRoot");
  if (!root) return;
  sheet_ = root->Require<StayBelow>();
  workerTab_ = {root->Require("pageBtnRoot/pageBtn_1"),
                root->Require("pageBtnRoot/pageBtn_1_inactive")};
  truckTab_ = {root->Require("pageBtnRoot/pageBtn_2"),
               root->Require("pageBtnRoot/pageBtn_2_inactive")};
  btnClose_ = root->Require<PointerTarget>("pageBtnRoot/btnClose/btnClose");
  // A page that the template lacks leaves its panel empty, which is why the other methods test the
  // panels before use.
  if (Node* page = root->Require("workerPage")) workerPanel_.emplace(page);
  if (Node* page = root->Require("TruckPage")) truckPanel_.emplace(page);
}

void UpgradeHouseWindow::InitMsg() {
  bindings.Click(workerTab_.Target(), this, &UpgradeHouseWindow::SelectWorkerPage);
  bindings.Click(truckTab_.Target(), this, &UpgradeHouseWindow::SelectTruckPage);
  bindings.Click(btnClose_, this, &UpgradeHouseWindow::OnCloseClick);
  // GoldChange is among them because the price buttons compare cost and gold only when they are
  // drawn.
  bindings.Messages({SendType::RefreshTruckUpgradeView, SendType::GoldChange, SendType::FloorUnlock,
                     SendType::ShowNextWorld},
                    this, &UpgradeHouseWindow::RefreshView);
  // The buttons to the other factories lie beside the window on a wide screen.
  bindings.Message(SendType::FactoryChange, this, &UpgradeHouseWindow::CloseWindow);
}

// The sheet's tabs stay below the main window's top panel while it is shown.
void UpgradeHouseWindow::OnPreOpen() {
  const Handle<MainWindow> main = MainWindow::Instance();
  if (sheet_ && main) sheet_->above = main->TopPanel();
}

void UpgradeHouseWindow::OnOpen() {
  TutorialMgr::Instance().TryNextStatus(TutorialStatus::WaitWindowOpen);
}

// Here and not in OnClose, which a quick reopening skips.
void UpgradeHouseWindow::ClearMsg() {
  isSetData_ = false;
  factoryHouseProxy_ = nullptr;
  if (workerPanel_) workerPanel_->ClearData();
  if (truckPanel_) truckPanel_->ClearData();
}

void UpgradeHouseWindow::OnClose() {
  BaseWindow::OnClose();
  CameraViewMgr::Instance().StopFollowTarget();
  // The camera has followed a factory's first truck to the edge of the forest, and left the next
  // goal, the first station's pad, under the top bar.
  const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  if (factory && factory->GetUnlockFloorCount() == 1) CameraViewMgr::Instance().LookAtTarget(kZero);
}

void UpgradeHouseWindow::Update() { NQEasyMethod::UpdateDelayActiveTask(FrameTime::Delta()); }

void UpgradeHouseWindow::SetData(FactoryInfo* factoryInfo, FactoryHouseProxy* factoryHouseProxy) {
  // A null factory is turned away before the flag is touched, so a later call can still succeed. A
  // second call in the same opening is ignored, which keeps the panels from being bound twice.
  if (!factoryInfo || std::exchange(isSetData_, true)) return;
  factoryHouseProxy_ = factoryHouseProxy;
  if (workerPanel_) workerPanel_->SetData(*factoryInfo);
  if (truckPanel_) truckPanel_->SetData(*factoryInfo);
  const bool onlyTrucks = factoryHouseProxy && factoryHouseProxy->HasTruckUpgrade() &&
                          !factoryHouseProxy->HasWorkerUpgrade();
  // The trucks come first only when they alone have an upgrade; with upgrades on both pages, on
  // neither, or without a proxy, the workers do. ShowPage is called directly, so the tutorial
  // neither blocks this choice nor moves on because of it.
  ShowPage(onlyTrucks ? Page::Trucks : Page::Workers);
  RefreshView();
  // Each opening shows the pages from their first rows.
  for (const Handle<Node>& page : {workerPanel_ ? workerPanel_->ItemGO : nullptr,
                                   truckPanel_ ? truckPanel_->ItemGO : nullptr}) {
    if (const auto area = page ? page->Get<ScrollArea>() : nullptr) {
      // 1 is the top end of the scroll range.
      area->SetVerticalNormalizedPosition(1);
    }
  }
}

void UpgradeHouseWindow::ShowPage(Page page) {
  workerTab_.Show(page == Page::Workers);
  truckTab_.Show(page == Page::Trucks);
  if (workerPanel_) NQTools::SetExpandActive(workerPanel_->ItemGO, page == Page::Workers);
  if (truckPanel_) NQTools::SetExpandActive(truckPanel_->ItemGO, page == Page::Trucks);
}

void UpgradeHouseWindow::SelectWorkerPage() {
  if (IsFreeOrAt(TutorialStatus::ClickHouse)) ShowPage(Page::Workers);
}

void UpgradeHouseWindow::SelectTruckPage() {
  if (!IsFreeOrAt(TutorialStatus::ClickTruckPanel)) return;
  ShowPage(Page::Trucks);
  // The page is already up when the tutorial moves on, so the next step can point at something on
  // it.
  TutorialMgr::Instance().TryNextStatus(TutorialStatus::ClickTruckPanel);
}

void UpgradeHouseWindow::OnCloseClick() {
  // The tutorial keeps it open from the step that asks for it.
  if (TutorialMgr::Instance().status < TutorialStatus::WaitWindowOpen) CloseWindow();
}

void UpgradeHouseWindow::RefreshView() {
  // Both panels are redrawn whichever page is up, because ShowPage only switches nodes and redraws
  // nothing.
  if (workerPanel_) workerPanel_->RefreshActive();
  if (truckPanel_) truckPanel_->Refresh();
  // Without a proxy, as before SetData or after ClearMsg, the tabs keep the hints they had.
  if (!factoryHouseProxy_) return;
  workerTab_.ShowHint(factoryHouseProxy_->HasWorkerUpgrade());
  truckTab_.ShowHint(factoryHouseProxy_->HasTruckUpgrade());
}

Handle<Node> UpgradeHouseWindow::GetWorkerCountRectTrans() const {
  return workerPanel_ ? workerPanel_->FirstUpgradeButton() : nullptr;
}

Handle<Node> UpgradeHouseWindow::GetFirstTruckUnlockRectTrans() const {
  return truckPanel_ ? truckPanel_->FirstUnlockButton() : nullptr;
}

}  // namespace millrace
