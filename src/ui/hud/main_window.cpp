/*
 * Ties the main window's four panels together and passes the window's life cycle on to them.
 * InitCtrl creates them and has to run first, since the later calls use all but the bonus without
 * a null check. The bottom panel gets no Update, as it works from messages and taps.
 */
#include "ui/hud/main_window.h"

#include "economy/factory/factory_mgr.h"
#include "ui/hud/bottom_panel_proxy.h"
#include "ui/hud/part_buttons_proxy.h"
#include "ui/hud/top_panel_proxy.h"
#include "ui/rewards/fly_reward_proxy.h"

namespace millrace {

const RegisterComponent<MainWindow> kMainWindow;

// Defined here, where the panel types are complete, as unique_ptr needs in order to delete them.
MainWindow::MainWindow() = default;
MainWindow::~MainWindow() = default;

void MainWindow::InitCtrl() {
  if (const Handle<Node> bonus = GetNode().Require("Root/FlyReward")) {
    flyRewardProxy_ = std::make_unique<FlyRewardProxy>(*bonus);
  }
  topPanelProxy_ = std::make_unique<TopPanelProxy>(GetNode());
  bottomPanelProxy_ = std::make_unique<BottomPanelProxy>(GetNode());
  partButtonsProxy_ = std::make_unique<PartButtonsProxy>(GetNode());
}

void MainWindow::InitMsg() {
  bindings.Message(SendType::FloorUnlock, this, &MainWindow::ShowBtn);
  partButtonsProxy_->Bind(bindings);
}

void MainWindow::OnOpen() {
  topPanelProxy_->OnOpen();
  bottomPanelProxy_->OnOpen();
  if (flyRewardProxy_) flyRewardProxy_->OnOpen();
  partButtonsProxy_->Refresh();
}

void MainWindow::OnClose() {
  topPanelProxy_->OnClose();
  bottomPanelProxy_->OnClose();
  if (flyRewardProxy_) flyRewardProxy_->OnClose();
  BaseWindow::OnClose();
}

void MainWindow::Update() {
  if (flyRewardProxy_) flyRewardProxy_->Update();
  topPanelProxy_->Update();
  partButtonsProxy_->Update();
}

void MainWindow::ShowBtn() {
  // Once the buttons are out, further FloorUnlock messages have no effect here.
  if (isShowBtn_) return;
  isShowBtn_ = FactoryMgr::Instance().HasIncome();
  topPanelProxy_->ShowBtn(isShowBtn_);
  bottomPanelProxy_->ShowBtn(isShowBtn_);
}

}  // namespace millrace
