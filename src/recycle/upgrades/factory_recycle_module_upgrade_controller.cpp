/*
 * Sells two upgrade tracks through price buttons that stand in the park, and passes calls on to
 * window_, which holds the other two. Bind has to run first: it collects the buttons, loads the
 * levels and hands the lengths of both tracks to window_, which prices its own by them. Update
 * then offers a tap to the window's entry before the buttons. Gold and ad purchases meet in
 * Advance, which moves the level, the platform's end and upgradeVersion_ together.
 */
#include "recycle/upgrades/factory_recycle_module_upgrade_controller.h"

#include "economy/ads/my_ad_manager.h"
#include "economy/currency_mgr.h"
#include "recycle/factory_recycle_module_context.h"
#include "recycle/trucks/factory_recycle_wall_view.h"

namespace millrace {
namespace {

using Controller = FactoryRecycleModuleUpgradeController;

}  // namespace

Controller::FactoryRecycleModuleUpgradeController(int factoryID,
                                                  FactoryRecycleModuleContext& context)
    : context_(context),
      capacityUpgradeData_(factoryID, Type::Capacity, CAPACITY_UPGRADE_LEVEL_SAVE_KEY_PREFIX),
      truckSlotUpgradeData_(factoryID, Type::TruckSlot, TRUCK_SLOT_UPGRADE_LEVEL_SAVE_KEY_PREFIX),
      window_(factoryID) {}

// Defined here because the header only declares FactoryRecycleWallView, and the unique_ptrs in
// walls_ need the complete type to delete it.
FactoryRecycleModuleUpgradeController::~FactoryRecycleModuleUpgradeController() = default;

void Controller::Bind() {
  // Entries are collected while a list is empty, so a later Bind does not add the same buttons and
  // walls twice.
  if (capacityUpgradeData_.entryList.empty()) CacheCapacityEntries();
  if (truckSlotUpgradeData_.entryList.empty()) CacheTruckSlotEntries();
  capacityUpgradeData_.LoadLevel();
  truckSlotUpgradeData_.LoadLevel();
  window_.Bind(context_, capacityUpgradeData_.MaxLevel(), truckSlotUpgradeData_.MaxLevel());
  ++upgradeVersion_;
}

void Controller::CacheCapacityEntries() {
  const Handle<Node> root = context_.GetModuleChild(CAPACITY_UPGRADE_ROOT_PATH);
  if (!root) return;
  // Child order is level order: entry 0 sells the first level. A child without a collider gets no
  // entry and adds no level.
  for (const auto& button : root->OwnedChildren()) {
    if (const auto collider = button->Get<BoxCollider>()) {
      capacityUpgradeData_.entryList.emplace_back(*button, *collider);
    }
  }
}

void Controller::CacheTruckSlotEntries() {
  const Handle<Node> root = context_.GetModuleChild(TRUCK_SLOT_UPGRADE_ROOT_PATH);
  if (!root) return;
  for (const auto& wall : root->OwnedChildren()) {
    const auto collider = wall->Find<BoxCollider>("btn_buy");
    // Skipping here leaves the wall out of both lists, so entryList[i] and walls_[i] stay the same
    // wall. If the second of three children has no btn_buy, walls_[1] is the third child.
    if (!collider) continue;
    truckSlotUpgradeData_.entryList.emplace_back(*wall, *collider);
    Handle<Node> waitPos = wall->Find(WALL_WAIT_POS_PATH);
    if (!waitPos) waitPos = wall->Find(WALL_WAIT_POS_FALLBACK_PATH);
    walls_.push_back(std::make_unique<FactoryRecycleWallView>(
        wall->SiblingIndex(), wall.get(), wall->Find(WALL_ENTER_POS_GROUP_PATH), waitPos));
  }
}

void Controller::RefreshView(bool isModuleUsable) {
  ApplyCapacityUpgradeLayout();
  window_.RefreshView(isModuleUsable);
  if (isModuleUsable) RefreshButtons();
}

void Controller::RefreshButtons() {
  capacityUpgradeData_.RefreshUpgradeButtonView();
  truckSlotUpgradeData_.RefreshUpgradeButtonView();
}

void Controller::ApplyCapacityUpgradeLayout() {
  const int level = capacityUpgradeData_.Level();
  // Level n was sold by entry n - 1. At level 3, with entry 2 at z 10, the platform ends at 11.25;
  // at level 0 it keeps its initial end.
  const Handle<Node> lastBought =
      level > 0 ? capacityUpgradeData_.entryList[level - 1].VisualRoot() : nullptr;
  context_.SetStorageEndWorldZ(lastBought ? lastBought->Position().z + STORAGE_END_OFFSET_Z
                                          : context_.InitialStorageEndWorldZ);
}

void Controller::ResetRuntimeState() {
  tap_.Reset();
  window_.ResetRuntimeState();
}

// --- Buying ---

bool Controller::Update() {
  // A tap on the window's entry ends here, so it cannot buy a button as well.
  if (!tap_.Update() || window_.UpdateEntryClick()) return false;
  const bool boughtCapacity = TryHandleUpgradeClick(capacityUpgradeData_);
  const bool boughtWall = TryHandleUpgradeClick(truckSlotUpgradeData_);
  return boughtCapacity || boughtWall;
}

bool Controller::TryHandleUpgradeClick(UpgradeRuntimeData& track) {
  if (!track.CurrentEntry() || !track.CurrentEntry()->IsUnderPointer()) return false;
  if (!track.IsAffordable()) {
    ShowRewardAdUpgrade(track);
    return false;
  }
  // The level comes first, so that whoever hears of the gold sees what is left to buy.
  const double cost = track.Cost();
  // The price had to be read before this, since the track moves on to its next level here.
  Advance(track);
  CurrencyMgr::Instance().MinusCoin(cost);
  return true;
}

void Controller::ShowRewardAdUpgrade(UpgradeRuntimeData& track) {
  const AdType placement = track.Type() == Type::Capacity ? AdType::RecycleFactoryCapacity
                                                          : AdType::RecycleFactoryTruckSlot;
  // The level may change before the ad pays out. An ad offered at level 2 does nothing once the
  // track is at 3. The lambda refers to this controller and one of its members, so it must not run
  // after the controller is gone.
  const auto grant = [this, &track, level = track.Level()] {
    if (track.Level() == level) Advance(track);
  };
  MyAdManager::Instance().ShowRewardAD(placement, Guard(this, grant));
}

void Controller::Advance(UpgradeRuntimeData& track) {
  if (!track.TryAdvanceUpgrade()) return;
  ApplyCapacityUpgradeLayout();
  ++upgradeVersion_;
  RefreshButtons();
}

std::optional<WindowUpgradeResult> Controller::TryUpgradeWindowItem(Type type,
                                                                    int expectedUpgradeLevel,
                                                                    bool spendGold) {
  const auto result = window_.TryUpgrade(type, expectedUpgradeLevel, spendGold);
  if (result) ++upgradeVersion_;
  return result;
}

void Controller::DebugResetWindowUpgrades() {
  window_.DebugResetLevels();
  ++upgradeVersion_;
}

// --- Queries ---

std::vector<FactoryRecycleWallView*> Controller::GetUnlockedWallTargetList() const {
  std::vector<FactoryRecycleWallView*> open;
  // Walls open from the front, so the level must not exceed walls_.size(). The pointers stay owned
  // by walls_.
  for (int i = 0; i < truckSlotUpgradeData_.Level(); ++i) open.push_back(walls_[i].get());
  return open;
}

FactoryRecycleWallView* Controller::TryGetFirstWallTarget() const {
  return walls_.empty() ? nullptr : walls_.front().get();
}

float Controller::GetCapacityProgress() const {
  const int maxLevel = capacityUpgradeData_.MaxLevel();
  if (maxLevel == 0) return 1;
  return static_cast<float>(capacityUpgradeData_.Level()) / static_cast<float>(maxLevel);
}

bool Controller::HasGoldUpgradeableItem() const {
  return capacityUpgradeData_.IsAffordable() || truckSlotUpgradeData_.IsAffordable() ||
         window_.HasGoldUpgradeableItem();
}

Handle<Node> Controller::TryGetGoldUpgradeableTarget() const {
  const Handle<Node> entry = window_.TryGetEntryTarget();
  if (entry && window_.HasGoldUpgradeableItem()) return entry;
  for (const auto* track : {&capacityUpgradeData_, &truckSlotUpgradeData_}) {
    // CurrentEntry() is not checked here, so IsAffordable() has to be false once a track is sold
    // out.
    if (track->IsAffordable()) return track->CurrentEntry()->VisualRoot();
  }
  return nullptr;
}

Handle<Node> Controller::TryGetUpgradeableTarget() const {
  for (const auto* track : {&capacityUpgradeData_, &truckSlotUpgradeData_}) {
    if (track->CurrentEntry()) return track->CurrentEntry()->VisualRoot();
  }
  return nullptr;
}

}  // namespace millrace
