/*
 * Declares a window in which two upgrade rows share one purchase path. The click handlers only
 * pick the row, so BuyWithGold and BuyWithAd are written once for both tracks. The rows, the ad
 * flag and the stage show are the state these methods share.
 */
#pragma once

#include <optional>

#include "engine/text/text_key.h"
#include "ui/framework/base_window_wrapper.h"
#include "ui/recycle/factory_upgrade_window_animation_controller.h"
#include "ui/recycle/upgrade_option_view.h"

namespace millrace {

// Sells the next level of the current park's conveyor speed and wood profit: for gold, or for an ad
// when the gold is short.
class FactoryUpgradeWindow : public BaseWindowWrapper<FactoryUpgradeWindow> {
 public:
  static constexpr std::string_view CONVEYOR_SPEED_TITLE = TextKey("CONVEYOR SPEED");
  static constexpr std::string_view CONVEYOR_SPEED_DETAIL =
      TextKey("Increase the recycle conveyor speed");
  static constexpr std::string_view WOOD_PROFIT_TITLE = TextKey("WOOD PROFIT");
  static constexpr std::string_view WOOD_PROFIT_DETAIL =
      TextKey("Increase earnings from recycled wood");

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;

  void RefreshOptions();
  void OnModuleStateRefresh(const Payload& payload);
  void OnConveyorGoldClick() { BuyWithGold(*conveyorSpeedOption_); }
  void OnConveyorAdClick() { BuyWithAd(*conveyorSpeedOption_); }
  void OnProfitGoldClick() { BuyWithGold(*woodProfitOption_); }
  void OnProfitAdClick() { BuyWithAd(*woodProfitOption_); }
  void BuyWithGold(const UpgradeOptionView& option);
  void BuyWithAd(const UpgradeOptionView& option);
  void Upgrade(FactoryRecycleModuleUpgradeController& upgrades, FactoryRecycleUpgradeType type,
               int level, bool spendGold);

  Handle<Node> rootTrans_;
  Handle<Button> btnClose_;
  // Empty until InitCtrl, because a row needs its nodes to be built. Its const members rule out
  // assigning a new row over an old one, so it is emplaced.
  std::optional<UpgradeOptionView> conveyorSpeedOption_;
  std::optional<UpgradeOptionView> woodProfitOption_;
  FactoryUpgradeWindowAnimationController animationController_;
  // True from the request for an ad until one of its callbacks, or until a later ad click finds no
  // ad playing.
  bool isRewardAdPending_ = false;
};

}  // namespace millrace
