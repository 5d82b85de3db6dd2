/*
 * Each frame decides for every truck whether it may drive, moves it, removes it if it is done, and
 * then considers sending out one more. The live counts in BuildInfo_2 go up on creation and down
 * on removal, and are compared with the fleets' limits to pick the next truck. SetData must come
 * before the first Update that could send one out, since the counts are reached through its
 * pointer.
 */
#include "floors/trucks/road_traffic.h"

#include "economy/factory/build_info_2.h"
#include "economy/factory/factory_info.h"
#include "engine/core/frame_time.h"
#include "floors/build_view_base.h"
#include "floors/furniture/build_view_5.h"
#include "floors/stations/products.h"

namespace millrace {

RoadTraffic::RoadTraffic(BuildViewBase& station, RoadNetwork* roadNetwork)
    : station_(station),
      roadNetwork_(roadNetwork),
      laneCrossings_(*station.factoryView, *roadNetwork),
      rightOfWay_(*roadNetwork, LaneCrossings::kTruckHalfSize) {
  roadNetwork_->InitNetwork();
}

void RoadTraffic::ClearData() {
  while (!roadTruckViewList_.empty()) RecycleRoadTruckView(roadTruckViewList_.size() - 1);
  if (buildInfo_2_) buildInfo_2_->ResetTruckData();
}

void RoadTraffic::Update() {
  movers_.clear();
  for (const auto& truck : roadTruckViewList_) movers_.push_back(&truck->Mover());
  // Goes backwards, so that removing a truck leaves the indices still to come valid in both lists,
  // which run in step.
  for (std::size_t i = roadTruckViewList_.size(); i-- > 0;) {
    RoadTruckViewBase& truck = *roadTruckViewList_[i];
    const bool wait = laneCrossings_.MustWait(truck, roadTruckViewList_);
    // Hold acts on the next Update, so it has to come before that call. The right of way is asked
    // only if the lane lets the truck go on.
    if (wait || rightOfWay_.MustGiveWay(truck.Mover(), movers_)) truck.Hold();
    truck.Update();
    if (truck.State() != RoadTruckState::None) continue;
    // The mover lives inside the truck, so its pointer goes first; the trucks still to come would
    // otherwise be checked against a destroyed one.
    movers_.erase(movers_.begin() + static_cast<std::ptrdiff_t>(i));
    RecycleRoadTruckView(i);
  }
  AutoCreateRoadTruckView();
}

// A truck that is due waits while the last one still stands where it would appear.
void RoadTraffic::AutoCreateRoadTruckView() {
  truckCreateGap_ += FrameTime::Delta();
  // Time goes on adding up while the start is taken, so an overdue truck appears as soon as it is
  // free. The gap then restarts even if no fleet is short.
  if (truckCreateGap_ < kSpawnInterval || IsStartTaken()) return;
  truckCreateGap_ = 0;
  if (const std::optional<RoadTruckType> type = NextTruck()) CreateRoadTruckView(*type);
}

bool RoadTraffic::IsStartTaken() const {
  const Handle<RoadNode> start = roadNetwork_->GetNodeByPresetTarget(PresetTarget::TruckStart);
  if (!start) return false;
  const Vec3 where = Flat(start->GetNode().Position());
  return std::ranges::any_of(roadTruckViewList_, [&](const auto& truck) {
    // Twice the half length of 1.75 is one truck length, 3.5, between the two middles.
    return Distance(Flat(truck->Position()), where) < 2 * LaneCrossings::kTruckHalfSize.y;
  });
}

bool RoadTraffic::IsFloor10Unlocked() const {
  const FloorInfo* floor =
      buildInfo_2_->FactoryInfo().GetFloorInfoFromLocalID(BuildView_5::kLocalFloorID);
  return floor && floor->State() == FloorState::Unlock;
}

// When both fleets are short, floor 10's goes first unless it has fewer trucks out.
std::optional<RoadTruckType> RoadTraffic::NextTruck() const {
  const BuildInfo_2& fleets = *buildInfo_2_;
  const bool build2Short = fleets.CurTruckCount < fleets.MaxTruckCount();
  const bool build5Short =
      fleets.CurBuild5TruckCount < fleets.MaxBuild5TruckCount() && IsFloor10Unlocked();
  // With both short, 2 of floor 10's trucks against 2 of floor 4's sends Build5, and 1 against 2
  // sends Build2.
  if (build5Short && (!build2Short || fleets.CurBuild5TruckCount >= fleets.CurTruckCount)) {
    return RoadTruckType::Build5;
  }
  if (build2Short) return RoadTruckType::Build2;
  return std::nullopt;
}

void RoadTraffic::CreateRoadTruckView(RoadTruckType type) {
  if (type == RoadTruckType::Build5) {
    roadTruckViewList_.emplace_back(std::make_unique<RoadTruckView_Build5>(*roadNetwork_))
        ->SetData(FindStation(station_, BuildView_5::kLocalFloorID));
  } else {
    roadTruckViewList_.emplace_back(std::make_unique<RoadTruckView_Build2>(*roadNetwork_))
        ->SetData(&station_);
  }
  ++LiveCount(type);
}

void RoadTraffic::RecycleRoadTruckView(std::size_t index) {
  RoadTruckViewBase& truck = *roadTruckViewList_[index];
  truck.ClearData();
  --LiveCount(truck.Type());
  roadTruckViewList_.erase(roadTruckViewList_.begin() + static_cast<std::ptrdiff_t>(index));
}

int& RoadTraffic::LiveCount(RoadTruckType type) const {
  return type == RoadTruckType::Build5 ? buildInfo_2_->CurBuild5TruckCount
                                       : buildInfo_2_->CurTruckCount;
}

}  // namespace millrace
