/*
 * Runs the main window's bottom bar: it writes the managers' state into labels, badges and arrows,
 * and turns taps into opened windows or messages. No figure is stored here; each refresher asks
 * its manager afresh, so an extra call does no harm. OnOpen draws everything and then binds clicks
 * and messages, which OnClose drops together. In between, a message reruns the refreshers it
 * concerns, while a factory change or UnlockAllView reruns them all.
 */
#include "ui/hud/bottom_panel_proxy.h"

#include "economy/achievements/achievement_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/reset_world_mgr.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_particles.h"
#include "foundation/nq_tools.h"
#include "foundation/tool_mgr.h"
#include "ui/goals/achievement_window.h"
#include "ui/goals/mission_window.h"
#include "ui/research/upgrade_window.h"
#include "ui/shop/shop_window.h"
#include "ui/widgets/controls.h"

namespace millrace {

BottomPanelProxy::CountBadge::CountBadge(Node* badge)
    : node(badge), text(badge ? badge->Require<Text>("Text") : nullptr) {}

// The text is written even at 0, when the badge is hidden; 3 shows it with the text 3.
void BottomPanelProxy::CountBadge::Set(int count) const {
  NQTools::SetExpandActive(node, count > 0);
  SetLabel(text, std::to_string(count));
}

BottomPanelProxy::BottomPanelProxy(const Node& window)
    : dock_(window.Require("Root/Bottom/Dock")),
      btnShop_(window.Require<PointerTarget>("Root/Bottom/btnShop")),
      btnMission_(window.Require<PointerTarget>("Root/Bottom/btnMisson")),
      btnCollect_(window.Require<PointerTarget>("Root/Bottom/btnCollect")),
      btnUpgrade_(window.Require<PointerTarget>("Root/Bottom/btnUpgrade")),
      btnAchievement_(window.Require<PointerTarget>("Root/Bottom/btnAchievement")),
      btnPre_(window.Require<PointerTarget>("Root/Bottom/btnPre")),
      btnNext_(window.Require<PointerTarget>("Root/Bottom/btnNext")),
      txtCoin_(window.Require<Text>("Root/Bottom/btnCollect/txtGold")),
      psCoin_(window.Require<UiParticles>("Root/Bottom/btnCollect/FX_box_ui")),
      upgradeSign_(window.Require("Root/Bottom/btnUpgrade/sign")),
      resetWorld_(window.Require("Root/Bottom/btnCollect/imgResetWorld")),
      missionTip_(window.Require("Root/Bottom/btnMisson/tip")),
      achTip_(window.Require("Root/Bottom/btnAchievement/tip")) {}

// One click handler for each window type; OnOpen names the four it needs.
template <class Window>
void BottomPanelProxy::Open() {
  WindowMgr::Instance().OpenWindow<Window>();
}

void BottomPanelProxy::OnOpen() {
  // Messages sent while the window was closed were missed, as OnClose drops the bindings, so
  // everything is read again.
  Refresh();
  bindings_.Click(btnShop_, this, &BottomPanelProxy::Open<ShopWindow>);
  bindings_.Click(btnMission_, this, &BottomPanelProxy::Open<MissionWindow>);
  bindings_.Click(btnUpgrade_, this, &BottomPanelProxy::Open<UpgradeWindow>);
  bindings_.Click(btnAchievement_, this, &BottomPanelProxy::Open<AchievementWindow>);
  bindings_.Click(btnCollect_, this, &BottomPanelProxy::OnBtnCollectClick);
  bindings_.Click(btnPre_, this, &BottomPanelProxy::OnBtnPreClick);
  bindings_.Click(btnNext_, this, &BottomPanelProxy::OnBtnNextClick);
  BindMessages();
}

void BottomPanelProxy::BindMessages() {
  using enum SendType;
  using Self = BottomPanelProxy;
  // One message may have several receivers: WorldChange reruns both the achievement badge and the
  // upgrade sign, and ResetWorldLevelChange both the mission tip and the reset badge.
  bindings_.Messages({WorldChange, AchievementCanComplete, AchievementProfitChange}, this,
                     &Self::RefreshAchievement);
  bindings_.Messages({WorldChange, GoldChange, DiamondChange, ResearchRefresh}, this,
                     &Self::RefreshUpgradeSign);
  bindings_.Messages({MissionTip, ResetWorldLevelChange}, this, &Self::RefreshMissionTip);
  bindings_.Messages({FloorUnlock, ShowNextWorld}, this, &Self::RefreshWorldBtn);
  bindings_.Message(ResetWorldLevelChange, this, &Self::RefreshResetWorld);
  bindings_.Message(FactoryCoinChange, this, &Self::RefreshFactoryCoin);
  bindings_.Message(FactoryChange, this, &Self::OnFactoryChange);
  bindings_.Message(UnlockAllView, this, &Self::OnUnlockAllView);
}

// The arrows btnPre_ and btnNext_ are left out because RefreshWorldBtn decides on them; showing
// them here would override FactoryMgr's answer.
void BottomPanelProxy::ShowBtn(bool show) {
  NQTools::SetExpandActive(dock_, show);
  for (const auto& button : {btnShop_, btnMission_, btnCollect_, btnUpgrade_, btnAchievement_}) {
    SetShown(button, show);
  }
}

void BottomPanelProxy::Refresh() {
  RefreshResetWorld();
  RefreshMissionTip();
  RefreshFactoryCoin();
  RefreshWorldBtn();
  RefreshAchievement();
  RefreshUpgradeSign();
}

void BottomPanelProxy::RefreshResetWorld() {
  resetWorld_.Set(ResetWorldMgr::Instance().ResetWorldLevel());
}

void BottomPanelProxy::RefreshMissionTip() {
  missionTip_.Set(MissionMgr::Instance().CompleteCount());
}

void BottomPanelProxy::RefreshFactoryCoin() {
  // Without a current factory the label keeps its last text.
  if (const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory()) {
    SetLabel(txtCoin_, ToolMgr::ACNum(factory->Coin()));
  }
}

void BottomPanelProxy::RefreshWorldBtn() {
  SetShown(btnNext_, FactoryMgr::Instance().CanShowNextFactoryButton());
  SetShown(btnPre_, FactoryMgr::Instance().IsShowPreWorld());
}

void BottomPanelProxy::RefreshAchievement() {
  achTip_.Set(AchievementMgr::Instance().GetCanCompleteCount());
}

void BottomPanelProxy::RefreshUpgradeSign() {
  NQTools::SetExpandActive(upgradeSign_, UpgradeMgr::Instance().GetCanUpgradeCount() > 0);
}

void BottomPanelProxy::OnFactoryChange() {
  Refresh();
  // OnBtnPortalClick asks for the top panel to be hidden; this asks for it back once the factory
  // has changed.
  Send::SendMsg(SendType::ShowTopPanel);
}

void BottomPanelProxy::OnUnlockAllView() {
  // ShowBtn sets only visibility, so the badges and arrows still need the refresh.
  ShowBtn(true);
  Refresh();
}

// FactoryCoinCollect goes out first, even when there is no factory or no coin. Coin is collected,
// and the particles played, only when there is more than 0.
void BottomPanelProxy::OnBtnCollectClick() {
  Send::SendMsg(SendType::FactoryCoinCollect);
  FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  if (!factory) return;
  if (factory->Coin() > 0) {
    factory->CollectCoin();
    if (psCoin_) psCoin_->Play();
  }
  // Comes after CollectCoin, so that RefreshFactoryCoin, which is bound to this message, reads the
  // amount after collecting.
  Send::SendMsg(SendType::FactoryCoinChange, factory->FactoryID());
}

void BottomPanelProxy::OnBtnPreClick() {
  Send::SendMsg(SendType::ShowTopPanel);
  Send::SendMsg(SendType::PreFactory);
}

void BottomPanelProxy::OnBtnPortalClick() {
  Send::SendMsg(SendType::ShowPortal);
  Send::SendMsg(SendType::HideTopPanel);
}

void BottomPanelProxy::OnBtnNextClick() { Send::SendMsg(SendType::NextFactory); }

}  // namespace millrace
