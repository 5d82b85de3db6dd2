/*
 * Runs the drill shop from beam to boxed piece. The input conveyor asks GetIdleWoodMachine for a
 * drill and sets it off with StartDrill; the drill's callback puts a piece on the belt, and the
 * end of the belt starts the packing. A piece is paid for as it leaves the drill, but its rack
 * slot is only reserved when the belt ends and filled when the packing completes. SetData has to
 * come before RefreshUI or an upgrade, since buildInfo_2_ is null until then.
 */
#include "floors/stations/build_view_2.h"

#include "economy/ads/my_ad_manager.h"
#include "economy/factory/build_info_2.h"
#include "floors/machines/wood_machine_view_2.h"
#include "foundation/object_pool.h"
#include "world/factory_view.h"
#include "world/ground/factory_wood_convey_pool_proxy.h"

namespace millrace {
namespace {

constexpr float kPackSeconds = 1.5f;
constexpr Vec3 kPackOffset{0, -0.2f, 0};
// Gold buys the fleet's levels below this one, an ad the next, and there it ends.
constexpr int kAdOnlyTruckLevel = 2;

}  // namespace

// The input conveyor gets *this while the station is still being built, which works because its
// constructor only stores the reference.
BuildView_2::BuildView_2(Node* itemGO, FactoryView* factoryView)
    : MachineStationView(itemGO, factoryView,
                         {.houseBuild = "house/house_2_build", .cameraSize = 15, .seconds = 4.1f}),
      inputConveyorView(machineRoot, SplinePath(conveyorRoot->Require<SplineCurve>("conveyor_2")),
                        *this),
      traffic(*this, itemGO->Require<RoadNetwork>("SimpleTraffic/RoadGroup")),
      convey2_path_(conveyorRoot->Require<SplineCurve>("conveyor_3")),
      road_1_(machineRoot->Require("road/road_1")),
      road_2_(machineRoot->Require("road/road_2")),
      truckUnlockUI_(itemGO->Require("UnlockTruckRoot")) {
  const Handle<Node> signs = machineRoot->Require("MaxTipGroup");
  // Groups are numbered in the order they are added, so the input rack has to come first to match
  // kInputGroup 0 and kOutputGroup 1.
  AddRacks({"Capacity/machine_2_capacity"}, signs->Child(kInputGroup));
  AddRacks({"Capacity/machine_2_capacity2"}, signs->Child(kOutputGroup));
  // The build-up keeps the arm hidden until it rises with the drills, 4.1 seconds in.
  AddRiser(inputConveyorView.roboticView.ItemGO);
  truckUnlockUI_.onUnlockClick.Add(this, [this] { UpgradeTrucks(false); });
  truckUnlockUI_.onADClick.Add(this, &BuildView_2::OnADClick);
}

void BuildView_2::SetData(millrace::FloorInfo* floorInfo, float height) {
  // Casting to a reference throws on a floor of another type instead of leaving a null pointer. It
  // is set before the base call, so a RefreshUI from in there would already find it.
  buildInfo_2_ = &dynamic_cast<BuildInfo_2&>(*floorInfo);
  MachineStationView::SetData(floorInfo, height);
  inputConveyorView.SetData();
  traffic.SetData(*buildInfo_2_);
  RefreshTruckUnlockUI();
  RefreshRoadView();
}

// Completing a packing early lands its piece in the reserved slot and gives the box back to the
// pool. The list is emptied by the exchange, so no old tween is left for the next SetData.
void BuildView_2::ClearData() {
  // Before the base, which saves what has landed and forgets the reservations.
  for (const Tween& packing : std::exchange(delayAddTweenList_, {})) packing.Complete();
  MachineStationView::ClearData();
  inputConveyorView.ClearData();
  traffic.ClearData();
}

void BuildView_2::UpdateStation() {
  inputConveyorView.Update();
  traffic.Update();
}

void BuildView_2::RefreshAnimSpeed() {
  MachineStationView::RefreshAnimSpeed();
  inputConveyorView.RefreshSpeed();
}

void BuildView_2::RefreshUI() {
  MachineStationView::RefreshUI();
  RefreshTruckUnlockUI();
}

// --- Drills ---

std::unique_ptr<IWoodMachine> BuildView_2::CreateWoodCoreMachineView(int index) {
  if (!MachineNode(index)) return nullptr;
  auto drill = std::make_unique<WoodMachineView_2>(MachineNode(index));
  drill->InitWoodCompleteCallBack(
      [this, output = drill->woodInitData](IWoodMachine&) { OnWoodComplete(output); });
  return drill;
}

// Only the upper end is checked, so the index must not be negative. The cast holds because
// CreateWoodCoreMachineView makes no other type.
WoodMachineView_2* BuildView_2::Drill(int index) const {
  if (index >= std::ssize(woodCoreMachineViewList_)) return nullptr;
  return static_cast<WoodMachineView_2*>(woodCoreMachineViewList_[index].get());
}

std::optional<int> BuildView_2::GetIdleWoodMachine() const {
  const int count = static_cast<int>(woodCoreMachineViewList_.size());
  // The remembered start can lie past the end once there are fewer drills, hence the clamp. With 3
  // drills and a start of 2 the search goes 2, 0, 1. With none, the loop does not run, so the
  // modulo by zero is not reached.
  const int first = std::min(searchIdleMachineStartIndex_, count - 1);
  for (int i = 0; i < count; ++i) {
    const int index = (first + i) % count;
    if (Drill(index)->IsIdle()) return index;
  }
  return std::nullopt;
}

// The index must name an existing drill, as the result of Drill is used unchecked. With 3 drills,
// starting number 2 makes the next search begin at 0.
void BuildView_2::StartDrill(int index) {
  Drill(index)->PlayOnceWork();
  searchIdleMachineStartIndex_ = (index + 1) % static_cast<int>(woodCoreMachineViewList_.size());
}

void BuildView_2::OnWoodComplete(const TransData& output) {
  PayFor(factoryView->factoryWoodConveyPoolProxy->CreateNewWoodInConveyorView(
      "wood_2", output, convey2_path_,
      [this](WoodInConveyorViewBase* piece) { WoodInConveyorComplete(piece); }));
}

// A piece that finds the rack full is dropped; it has been paid for.
void BuildView_2::WoodInConveyorComplete(WoodInConveyorViewBase* piece) {
  // The belt item goes back to its proxy whether or not the rack has room, so the piece must not
  // be used after this.
  factoryView->factoryWoodConveyPoolProxy->ClearWoodInConveyorView(piece);
  // Reserving now keeps the slot from other pieces that arrive during the 1.5 seconds of packing;
  // TryAddWood then fills it.
  const std::optional<TransData> slot = TryPreAddWood(kOutputGroup);
  if (!slot) return;

  const Handle<Node> box = ObjectPool::Instance().Get("Other/Wood", "wood_2_box_Anim");
  box->SetPose(slot->position + kPackOffset, Euler(slot->rotation));
  // Finished packings are dropped from the list here, each time a new one starts, so it does not
  // grow without end.
  std::erase_if(delayAddTweenList_, [](const Tween& packing) { return !packing.IsActive(); });
  delayAddTweenList_.push_back(
      Sequence::Create(this).AppendInterval(kPackSeconds).OnComplete([this, box] {
        TryAddWood(1, kOutputGroup);
        ObjectPool::Instance().Recycle(box);
      }));
}

// --- The road ---

void BuildView_2::RefreshRoadView() {
  road_1_->SetActive(!traffic.IsFloor10Unlocked());
  road_2_->SetActive(traffic.IsFloor10Unlocked());
}

void BuildView_2::RefreshTruckUnlockUI() {
  const int level = buildInfo_2_->TruckLevel();
  if (level < kAdOnlyTruckLevel) {
    truckUnlockUI_.OfferForGold(buildInfo_2_->GetTruckUpgradeCost(false));
  } else if (level == kAdOnlyTruckLevel) {
    truckUnlockUI_.OfferForAd();
  } else {
    truckUnlockUI_.Hide();
  }
}

void BuildView_2::OnADClick() {
  MyAdManager::Instance().ShowRewardAD(AdType::Build2TruckUpgrade,
                                       Guard(this, [this] { UpgradeTrucks(true); }));
}

void BuildView_2::UpgradeTrucks(bool isAD) {
  // An ad reports a moment after it has gone, and the fleet may be complete by then.
  if (buildInfo_2_->TruckLevel() > kAdOnlyTruckLevel) return;
  // A refused upgrade leaves the offer as it was, without the pop.
  if (!buildInfo_2_->TryUpgradeTruckLevel(isAD)) return;
  RefreshTruckUnlockUI();
  truckUnlockUI_.Pop();
}

}  // namespace millrace
