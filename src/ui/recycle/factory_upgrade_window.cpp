/*
 * Sells levels of two park upgrades, for gold or for a rewarded ad. The clicks lead to BuyWithGold
 * or BuyWithAd, and both end in Upgrade, which tries the purchase, redraws the rows and hands the
 * result's target to the stage show. The controller is fetched from the current park for each
 * action and not stored. InitCtrl has to run first, as it creates the optional rows that the other
 * methods dereference.
 */
#include "ui/recycle/factory_upgrade_window.h"

#include "economy/ads/my_ad_manager.h"
#include "economy/factory/factory_mgr.h"
#include "engine/ui/controls/button.h"
#include "recycle/factory_recycle_module.h"
#include "recycle/upgrades/factory_recycle_module_upgrade_controller.h"
#include "services/ads/ad_manager.h"
#include "ui/widgets/pad_scale.h"
#include "world/camera/camera_view_mgr.h"

namespace millrace {
namespace {

using Track = FactoryRecycleUpgradeType;

constexpr Vec2 kScreenCenter{0.5f};

// Null without a current park. The rows then show zeros, and the purchases return without effect.
FactoryRecycleModuleUpgradeController* CurrentUpgrades() {
  const FactoryRecycleModule* park = FactoryRecycleModule::Current();
  return park ? &park->UpgradeController() : nullptr;
}

}  // namespace

const RegisterComponent<FactoryUpgradeWindow> kFactoryUpgradeWindow;

void FactoryUpgradeWindow::InitCtrl() {
  rootTrans_ = GetNode().Require("Root");
  btnClose_ = rootTrans_->Require<Button>("BG/btn_close");
  conveyorSpeedOption_.emplace(*rootTrans_->Require("BG/UpgradeRoot/option1"), Track::ConveyorSpeed,
                               CONVEYOR_SPEED_TITLE, CONVEYOR_SPEED_DETAIL);
  woodProfitOption_.emplace(*rootTrans_->Require("BG/UpgradeRoot/option2"), Track::WoodProfit,
                            WOOD_PROFIT_TITLE, WOOD_PROFIT_DETAIL);
}

void FactoryUpgradeWindow::OnPreOpen() {
  RefreshOptions();
  ScaleForScreen(rootTrans_);
  const FactoryRecycleModule* park = FactoryRecycleModule::Current();
  // Without a park or a target in it the camera stays where it is.
  if (const Node* entry = park ? park->TryGetWindowUpgradeTarget() : nullptr) {
    CameraViewMgr::Instance().LookAtTarget(entry->Position(), kScreenCenter);
  }
}

void FactoryUpgradeWindow::InitMsg() {
  using Self = FactoryUpgradeWindow;
  bindings.Click(btnClose_, this, &Self::CloseWindow);
  bindings.Click(conveyorSpeedOption_->btnGold, this, &Self::OnConveyorGoldClick);
  bindings.Click(conveyorSpeedOption_->btnAd, this, &Self::OnConveyorAdClick);
  bindings.Click(woodProfitOption_->btnGold, this, &Self::OnProfitGoldClick);
  bindings.Click(woodProfitOption_->btnAd, this, &Self::OnProfitAdClick);
  // The gold held decides between the gold button and the ad button, so the rows follow each
  // change of it.
  bindings.Messages({SendType::GoldChange, SendType::FactoryChange}, this, &Self::RefreshOptions);
  bindings.Message(SendType::FactoryRecycleModuleStateRefresh, this, &Self::OnModuleStateRefresh);
}

void FactoryUpgradeWindow::RefreshOptions() {
  conveyorSpeedOption_->Refresh(CurrentUpgrades());
  woodProfitOption_->Refresh(CurrentUpgrades());
}

void FactoryUpgradeWindow::OnModuleStateRefresh(const Payload& payload) {
  const std::optional<int> factoryID = payload.Find<int>(0);
  // A message without a factory id counts for the current factory too; one that names another
  // factory is ignored.
  if (!factoryID || *factoryID == FactoryMgr::Instance().CurFactoryID()) RefreshOptions();
}

void FactoryUpgradeWindow::BuyWithGold(const UpgradeOptionView& option) {
  auto* upgrades = CurrentUpgrades();
  if (!upgrades) return;
  Upgrade(*upgrades, option.upgradeType, upgrades->GetWindowUpgradeLevel(option.upgradeType), true);
}

void FactoryUpgradeWindow::BuyWithAd(const UpgradeOptionView& option) {
  // An ad that was closed early, or refused at the daily cap, never calls back.
  if (!Veltro::AdManager::Instance().IsPlayingAD()) isRewardAdPending_ = false;
  const Handle upgrades = CurrentUpgrades();
  if (isRewardAdPending_ || !upgrades) return;
  // Gold may have come in since the row was drawn. If it now covers the cost, or no level is left,
  // no ad starts and the rows are redrawn.
  if (!option.OffersAd(*upgrades)) return RefreshOptions();

  const Track type = option.upgradeType;
  // The level is taken when the ad starts, so the reward is tied to the level that was on offer.
  // The controller is tested again in the callback, because the park may be gone by then.
  const auto grant = [this, upgrades, type, level = upgrades->GetWindowUpgradeLevel(type)] {
    isRewardAdPending_ = false;
    if (upgrades) Upgrade(*upgrades, type, level, false);
  };
  const auto giveUp = [this] {
    isRewardAdPending_ = false;
    RefreshOptions();
  };
  // Set before the call, so that a callback which runs at once can still clear it.
  isRewardAdPending_ = true;
  MyAdManager::Instance().ShowRewardAD(
      type == Track::ConveyorSpeed ? AdType::RecycleFactoryConvey : AdType::RecycleFactoryProfit,
      Guard(this, grant), Guard(this, giveUp));
}

void FactoryUpgradeWindow::Upgrade(FactoryRecycleModuleUpgradeController& upgrades, Track type,
                                   int level, bool spendGold) {
  const auto result = upgrades.TryUpgradeWindowItem(type, level, spendGold);
  // The rows are redrawn even if the purchase failed. The show comes last because it closes this
  // window.
  RefreshOptions();
  if (result) animationController_.PlayStageChange(result->stageChangedTarget);
}

}  // namespace millrace
