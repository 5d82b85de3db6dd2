/*
 * Sets up the furniture floor around its wood machine: three racks with their signs, the timed
 * appearance of the building, and the offer of another truck for watching an ad. The base class
 * handles the station's general work, and this class adds the machine and the truck offer to it.
 * The truck level is kept in another floor's data, which SetData looks up and the offer reads
 * whenever it is refreshed.
 */
#include "floors/furniture/build_view_5.h"

#include "floors/stations/build_view_2.h"

#include "economy/ads/my_ad_manager.h"
#include "economy/factory/build_info_2.h"
#include "economy/factory/factory_info.h"

namespace millrace {
namespace {

constexpr int kMaxTruckLevel = 2;
constexpr float kCameraSize = 16;
constexpr float kRackSeconds = 1.6f;
constexpr float kHouseSeconds = 4.25f;

// By group.
constexpr std::string_view kRackPaths[] = {"machine/Capacity/machine_3_resource",
                                           "machine/Capacity/machine_4_resource",
                                           "machine/CapacityArea/house_5_capacity"};

}  // namespace

BuildView_5::BuildView_5(Node* itemGO, FactoryView* factoryView)
    : StationView(itemGO, factoryView, kCameraSize),
      woodMachineView_5(itemGO, *this),
      truckUnlockUI_(itemGO->Require("UnlockTruckRoot")) {
  const Handle<Node> signs = machineRoot->Require("MaxTipGroup");
  // AddCapacityGroup is given no number, so the groups are added in the order of their constants,
  // 0, 1, 2. The same number picks the rack's path and its sign.
  for (const int group : {kStickGroup, kPadGroup, kBoxGroup}) {
    const Handle<Node> rack = itemGO->Require(kRackPaths[group]);
    AddCapacityGroup({rack}, signs->Child(group));
    BuildRackUntil(kRackSeconds, *rack);
  }
  AppearAt(kHouseSeconds, machineRoot->Require("house/model"),
           machineRoot->Require("house/house_5_build"));
  AppearAt(kHouseSeconds, machineRoot->Require("RoboticArea"));
  AppearAt(kHouseSeconds, machineRoot->Require("BuildArea"));
  AppearAt(kHouseSeconds, signs);
  truckUnlockUI_.onADClick.Add(this, &BuildView_5::OnADClick);
}

void BuildView_5::SetData(millrace::FloorInfo* floorInfo, float height) {
  StationView::SetData(floorInfo, height);
  // The cast gives null when that floor's data is of another type, and CanAddTruck then keeps the
  // offer hidden. The offer is refreshed after this because the base call above ran before the
  // pointer was set.
  buildInfo_2_ = dynamic_cast<BuildInfo_2*>(
      floorInfo->FactoryInfo().GetFloorInfoFromLocalID(BuildView_2::kLocalFloorID));
  RefreshTruckUnlockUI();
}

void BuildView_5::ClearData() {
  StationView::ClearData();
  woodMachineView_5.ClearData();
}

void BuildView_5::RefreshWoodMachine() {
  woodMachineView_5.RefreshStepModel(FloorInfo->GetShowStep());
}

void BuildView_5::RefreshUI() {
  StationView::RefreshUI();
  RefreshTruckUnlockUI();
}

bool BuildView_5::CanAddTruck() const {
  return buildInfo_2_ && buildInfo_2_->Build5TruckLevel() < kMaxTruckLevel;
}

void BuildView_5::RefreshTruckUnlockUI() {
  if (CanAddTruck()) {
    truckUnlockUI_.OfferForAd();
  } else {
    truckUnlockUI_.Hide();
  }
}

void BuildView_5::OnADClick() {
  const auto addTruck = [this] {
    // The level is checked again when the reward comes, as it may have reached 2 while the ad ran.
    // If the upgrade is refused, the offer stays as it was.
    if (CanAddTruck() && buildInfo_2_->TryUpgradeBuild5TruckLevel(true)) RefreshTruckUnlockUI();
  };
  MyAdManager::Instance().ShowRewardAD(AdType::Build5TruckUpgrade, Guard(this, addTruck));
}

}  // namespace millrace
