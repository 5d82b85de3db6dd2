#pragma once

#include <vector>

#include "foundation/view/fly_view_lite_manager.h"
#include "recycle/storage/i_factory_recycle_stored_wood_source.h"
#include "recycle/trucks/factory_recycle_truck_cargo_storage_module.h"

namespace millrace {

// The load of a park truck. It takes logs off the platform one by one; each moves into the bed at
// once, hidden, and shows when a copy of it has flown there.
class FactoryRecycleTruckCargoModule {
 public:
  static constexpr float RECEIVE_INTERVAL = 0.03f;
  // How far along z the truck may still be from a log.
  static constexpr float RECEIVE_DISTANCE_LIMIT = 4;
  static constexpr float RECEIVE_FLY_SPEED = 32;
  static constexpr float MAX_RECEIVE_FLY_DURATION = 0.5f;

  enum class ReceiveWoodResult { Success, WaitInterval, Blocked };

  // Without a bed it takes nothing.
  explicit FactoryRecycleTruckCargoModule(Node* cargoRoot);

  bool IsEmpty() const { return loadedWoodList_.empty(); }
  // Once a frame while loading.
  ReceiveWoodResult TryReceiveWood(IFactoryRecycleStoredWoodSource& storage, Vec3 truckPosition,
                                   bool ignoreDistance);
  bool NeedsUpdate() const { return flyViewLiteManager_.HasActiveFly(); }
  void Update() { flyViewLiteManager_.Update(); }
  // Gives the logs back to the pool.
  void ClearData();
  // The same, and makes it ready for another run.
  void Reset();

 private:
  void PlaceWoodToCargo(const FactoryRecycleStoredWoodOutputRequest& wood, Vec3 place);

  Handle<Node> cargoRoot_;
  FactoryRecycleTruckCargoStorageModule cargoStorageModule_;
  FlyViewLiteManager flyViewLiteManager_;
  std::vector<Handle<Node>> loadedWoodList_;
  bool isCargoFull_ = false;
  float receiveTimer_ = RECEIVE_INTERVAL;
};

}  // namespace millrace
