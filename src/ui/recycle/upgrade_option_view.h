#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "recycle/upgrades/factory_recycle_upgrade_type.h"

namespace millrace {

class Button;
class FactoryRecycleModuleUpgradeController;
class Text;

// One row of the park's window: a track's level, its value now and next, and the ways to buy it.
class UpgradeOptionView {
 public:
  // The two texts are language keys.
  UpgradeOptionView(const Node& row, FactoryRecycleUpgradeType upgradeType,
                    std::string_view titleText, std::string_view detailText);

  // Without a controller it shows zeros and no buttons.
  void Refresh(const FactoryRecycleModuleUpgradeController* upgrades) const;
  // Whether a level is left that the player cannot pay.
  bool OffersAd(const FactoryRecycleModuleUpgradeController& upgrades) const;

  const FactoryRecycleUpgradeType upgradeType;
  const Handle<Button> btnGold;
  const Handle<Button> btnAd;

 private:
  bool IsOpen(const FactoryRecycleModuleUpgradeController& upgrades) const;
  std::string ValueText(const FactoryRecycleModuleUpgradeController* upgrades, int level) const;

  Handle<Text> level_;
  Handle<Text> before_;
  Handle<Text> after_;
  Handle<Text> cost_;
  Handle<Node> upgradeIcon_;
  Handle<Node> maxSign_;
};

}  // namespace millrace
