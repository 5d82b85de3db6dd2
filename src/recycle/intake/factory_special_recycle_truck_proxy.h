#pragma once

#include <memory>
#include <vector>

#include "recycle/intake/park_conveyor_lanes.h"
#include "recycle/wood_kinds.h"

namespace millrace {

class FactoryDropInRiverProxy;
class FactoryRecycleModule;
class FactoryView;
class RoadNetwork;
class SpecialRecycleTruckView;

// The river's end. It fishes out what has drifted into the net: whole logs go up the park's lanes
// while the park has room, and all else up the net's own belt, to trucks that carry it off unpaid.
class FactorySpecialRecycleTruckProxy final : public ViewBase {
 public:
  // Boosted seconds between two logs, without and with lanes.
  static constexpr float DEFAULT_GET_WOOD_INTERVAL = 0.25f;
  static constexpr float PARK_GET_WOOD_INTERVAL = 0.05f;
  static constexpr int DEFAULT_MAX_TRUCK_COUNT = 3;

  // `itemGO` is the factory's "Net".
  FactorySpecialRecycleTruckProxy(Node* itemGO, FactoryView& factoryView);
  ~FactorySpecialRecycleTruckProxy() override;

  void SetData();
  void Update();
  void ClearData() override;

  static int GetMaxTruckCount() { return DEFAULT_MAX_TRUCK_COUNT; }
  float GetWoodInterval() const;
  // 1 while the park is not active.
  float GetParkConveyorSpeedMul() const;

  // --- For the trucks ---
  // The log that rests at the head of the belt; null when none does.
  const QueuePathMember* TryTakeWood() const { return queuePath_.GetFirstMember(); }
  void TryRemoveWood(const QueuePathMember* member) { queuePath_.Remove(member); }
  // Also from inside that truck's own update.
  void RecycleRoadTruckView(SpecialRecycleTruckView* truck);

  // The truck that holds the loading place.
  Handle<SpecialRecycleTruckView> curTruckView;

 private:
  FactoryRecycleModule& Park() const;
  FactoryDropInRiverProxy& River() const;
  void UpdateTrucks();
  void CreateTruck();
  void UpdateFeed(float dt);
  // Takes at most one log from the river.
  bool AddWoodToConveyor();
  bool TryFeed(const WoodKind& kind);
  static bool TryAddWoodToQueue(const WoodKind& kind, QueuePath& queue, const TransData& start);

  FactoryView& factoryView_;
  Handle<RoadNetwork> roadNetwork_;
  std::vector<std::unique_ptr<SpecialRecycleTruckView>> roadTruckViewList_;  // Oldest first.
  QueuePath queuePath_;
  TransData startConveyorTransData_;
  ParkConveyorLanes parkLanes_;
  float truckCreateGap_ = 0;
  float getGapTime_ = 0;
  std::vector<WoodKind> targetWoodKeyList_{kWoodKinds.begin(), kWoodKinds.end()};
};

}  // namespace millrace
