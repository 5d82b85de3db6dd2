/*
 * Keeps the belt-speed and wood-profit levels of one park, saves them and shows them by switching
 * models. Bind comes first: it finds the nodes, loads the levels and sets up the reward curve that
 * GetUpgradeValue reads for wood profit. A purchase runs from TryUpgrade into SetLevel, which
 * saves, updates the models and the entry, and then sends a message for the factory. Prices come
 * from the cost calculator, which is given the length of one of the park's button tracks.
 * lastAppliedUpgradeLevel decides whether a model change plays effects.
 */
#include "recycle/upgrades/factory_recycle_module_window_upgrade_controller.h"

#include "economy/currency_mgr.h"
#include "engine/particles/particle_system.h"
#include "foundation/messages/send.h"
#include "foundation/nq_tools.h"
#include "recycle/factory_recycle_module_context.h"
#include "recycle/park_save_key.h"
#include "recycle/upgrades/factory_recycle_balance_estimator.h"
#include "recycle/upgrades/factory_recycle_upgrade_cost_calculator.h"
#include "recycle/upgrades/park_tap.h"
#include "ui/recycle/factory_upgrade_window.h"

namespace millrace {
namespace {

using Controller = FactoryRecycleModuleWindowUpgradeController;

// Level 1 already gives a factor of 1.1, and level 25 gives 3.5.
constexpr double kSpeedPerLevel = 0.1;

int ClampLevel(int level) {
  return Clamp(level, Controller::MIN_UPGRADE_LEVEL, Controller::MAX_UPGRADE_LEVEL);
}

// Empty for a group that is missing or has no models.
Handle<Node> TierModel(const Node* group, int level) {
  // Levels 1 to 4 show model 0, 5 to 9 model 1, and 25 model 5. A group with fewer models stays on
  // its last: with three of them, level 20 gives min(4, 2) = 2.
  if (!group) return nullptr;
  return group->Child(
      std::min(level / Controller::LEVELS_PER_VISUAL_TIER, group->ChildCount() - 1));
}

void ApplyTierVisibility(const Node* group, int level) {
  if (!group) return;
  const Node* shown = TierModel(group, level);
  for (Node* model : group->Children()) NQTools::SetExpandActive(model, model == shown);
}

void ForEachEffect(const Node& model, void (ParticleSystem::*act)(bool)) {
  for (const auto& child : model.OwnedChildren()) {
    if (ParticleSystem* effect = child->Get<ParticleSystem>()) (effect->*act)(true);
  }
}

void ApplyTierVisual(const Node* group, int level, std::optional<int> previousLevel) {
  const Node* shown = TierModel(group, level);
  if (!shown) return;
  ApplyTierVisibility(group, level);
  for (const auto& model : group->OwnedChildren()) {
    ForEachEffect(*model, &ParticleSystem::StopAndClear);
  }
  // A first display has no previous level and stays quiet. Given at least two models, going from 4
  // to 5 changes the model and plays its effects, while 5 to 6 keeps the model and plays none.
  if (previousLevel && TierModel(group, *previousLevel) != shown) {
    ForEachEffect(*shown, &ParticleSystem::Play);
  }
}

}  // namespace

Controller::FactoryRecycleModuleWindowUpgradeController(int factoryID)
    : factoryID_(factoryID),
      conveyorSpeedUpgradeData_(
          ParkSaveKey(CONVEYOR_SPEED_UPGRADE_LEVEL_SAVE_KEY_PREFIX, factoryID), Type::Capacity),
      woodProfitUpgradeData_(ParkSaveKey(WOOD_PROFIT_UPGRADE_LEVEL_SAVE_KEY_PREFIX, factoryID),
                             Type::TruckSlot) {}

void Controller::Bind(const FactoryRecycleModuleContext& context, int capacityReferenceCount,
                      int truckSlotReferenceCount) {
  windowUpgradeRoot_ = context.ItemGO->Find(WINDOW_UPGRADE_ROOT_PATH);
  if (const Node* main = context.MainModelRoot) {
    conveyorSpeedUpgradeData_.modelGroup = main->Find(CONVEYOR_SPEED_MODEL_GROUP_PATH);
    woodProfitUpgradeData_.modelGroup = main->Find(WOOD_PROFIT_PARK_MODEL_GROUP_PATH);
    woodProfitUpgradeData_.quietModelGroup = main->Find(WOOD_PROFIT_PLATFORM_MODEL_GROUP_PATH);
  }
  conveyorSpeedUpgradeData_.referenceUpgradeCount = capacityReferenceCount;
  woodProfitUpgradeData_.referenceUpgradeCount = truckSlotReferenceCount;
  for (auto* track : {&conveyorSpeedUpgradeData_, &woodProfitUpgradeData_}) {
    // A missing save starts at level 1, and a stored value outside 1 to 25 is pulled back to the
    // nearer end.
    track->currentUpgradeLevel = ClampLevel(LocalSave::GetInt(track->saveKey, MIN_UPGRADE_LEVEL));
  }
  ResetRuntimeState();
  // Rewards hold until the next configuration, so they are worked out at each Bind, along the same
  // reference track that prices wood profit.
  FactoryRecycleBalanceEstimator::ConfigureWoodProfitCurve(factoryID_, Type::TruckSlot,
                                                           truckSlotReferenceCount);
  NQTools::SetExpandActive(windowUpgradeRoot_, false);
}

void Controller::RefreshView(bool isModuleUsable) {
  ApplyUpgradeLayout(conveyorSpeedUpgradeData_);
  ApplyUpgradeLayout(woodProfitUpgradeData_);
  NQTools::SetExpandActive(windowUpgradeRoot_, isModuleUsable);
  if (isModuleUsable) RefreshEntryView();
}

bool Controller::UpdateEntryClick() const {
  if (!windowUpgradeRoot_ || !ParkTap::Hits(windowUpgradeRoot_->Get<Collider>())) return false;
  // While a stage change plays the window is not opened, yet the tap still counts as used and does
  // not reach the price buttons.
  if (!FactoryUpgradeWindowAnimationController::IsStageChangePlaying()) {
    WindowMgr::Instance().OpenWindow<FactoryUpgradeWindow>();
  }
  return true;
}

void Controller::ResetRuntimeState() {
  conveyorSpeedUpgradeData_.lastAppliedUpgradeLevel.reset();
  woodProfitUpgradeData_.lastAppliedUpgradeLevel.reset();
}

int Controller::GetUpgradeLevel(Type type) const {
  const auto* track = Find(type);
  return track ? track->currentUpgradeLevel : 0;
}

double Controller::GetUpgradeCost(Type type) const {
  const auto* track = Find(type);
  return track ? CostOf(*track) : 0;
}

double Controller::GetUpgradeValue(Type type, int level) const {
  if (type == Type::ConveyorSpeed) return 1 + kSpeedPerLevel * ClampLevel(level);
  if (type != Type::WoodProfit) return 0;
  return FactoryRecycleBalanceEstimator::GetFactorySingleWoodReward(factoryID_, level);
}

std::optional<WindowUpgradeResult> Controller::TryUpgrade(Type type, int expectedLevel,
                                                          bool spendGold) {
  // Find() gives a const pointer, so it serves here to reject other types; the next line picks the
  // track that may be changed.
  if (!Find(type)) return std::nullopt;
  auto& track = type == Type::ConveyorSpeed ? conveyorSpeedUpgradeData_ : woodProfitUpgradeData_;
  // The expected level stops a repeated request: of two purchases sent for level 7, the first
  // moves the track to 8 and the second is refused before gold is taken.
  if (track.currentUpgradeLevel != expectedLevel || track.IsMax()) return std::nullopt;
  if (spendGold) {
    const double cost = CostOf(track);
    if (CurrencyMgr::Instance().Gold() < cost) return std::nullopt;
    CurrencyMgr::Instance().MinusCoin(cost);
  }
  const int level = expectedLevel + 1;
  // Gold to be spent has gone by now, so whoever hears the message from SetLevel finds both the
  // new balance and the new level.
  SetLevel(track, level);
  const bool beginsTier = level % LEVELS_PER_VISUAL_TIER == 0;
  return WindowUpgradeResult{beginsTier ? TierModel(track.modelGroup, level) : nullptr};
}

void Controller::DebugResetLevels() {
  SetLevel(conveyorSpeedUpgradeData_, MIN_UPGRADE_LEVEL);
  SetLevel(woodProfitUpgradeData_, MIN_UPGRADE_LEVEL);
}

bool Controller::HasUpgradeableItem() const {
  return !conveyorSpeedUpgradeData_.IsMax() || !woodProfitUpgradeData_.IsMax();
}

bool Controller::HasGoldUpgradeableItem() const {
  const auto isAffordable = [this](const WindowUpgradeRuntimeData& track) {
    // IsMax() is needed because CostOf still answers at level 25: with the price of the last step,
    // or with 0 when there are no reference steps, which would look affordable.
    return !track.IsMax() && CostOf(track) <= CurrencyMgr::Instance().Gold();
  };
  return isAffordable(conveyorSpeedUpgradeData_) || isAffordable(woodProfitUpgradeData_);
}

const Controller::WindowUpgradeRuntimeData* Controller::Find(Type type) const {
  if (type == Type::ConveyorSpeed) return &conveyorSpeedUpgradeData_;
  return type == Type::WoodProfit ? &woodProfitUpgradeData_ : nullptr;
}

double Controller::CostOf(const WindowUpgradeRuntimeData& track) const {
  return FactoryRecycleUpgradeCostCalculator::GetWindowUpgradeCost(
      factoryID_, track.referenceUpgradeType, track.referenceUpgradeCount,
      track.currentUpgradeLevel, MIN_UPGRADE_LEVEL, MAX_UPGRADE_LEVEL);
}

void Controller::SetLevel(WindowUpgradeRuntimeData& track, int level) {
  track.currentUpgradeLevel = level;
  LocalSave::SetInt(track.saveKey, level);
  ApplyUpgradeLayout(track);
  RefreshEntryView();
  Send::SendMsg(SendType::FactoryRecycleModuleStateRefresh, factoryID_);
}

void Controller::ApplyUpgradeLayout(WindowUpgradeRuntimeData& track) {
  const int level = track.currentUpgradeLevel;
  // Stores the new level and fetches the old one. After a reset the old one is empty, which equals
  // no level, so the models are set again without effects.
  const std::optional<int> previous = std::exchange(track.lastAppliedUpgradeLevel, level);
  if (previous == level) return;
  ApplyTierVisual(track.modelGroup, level, previous);
  ApplyTierVisibility(track.quietModelGroup, level);
}

void Controller::RefreshEntryView() const {
  if (!windowUpgradeRoot_) return;
  NQTools::SetExpandActive(windowUpgradeRoot_->Find("active"), HasUpgradeableItem());
  NQTools::SetExpandActive(windowUpgradeRoot_->Find("inactive"), !HasUpgradeableItem());
}

}  // namespace millrace
