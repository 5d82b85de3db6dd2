/*
 * Turns a floor's number within its factory into the pooled object that shows the floor and the
 * view that drives it. Preloading and getting build the prefab name through the same function, so
 * both ask the pool for the same entry: floor 7 is "Floor_7" either way. GetFloorView then wraps
 * an object in the view class that belongs to the floor's number.
 */
#include "floors/floor_format.h"

#include <fmt/format.h>

#include "economy/factory/floor_info.h"
#include "floors/board_press/build_view_4.h"
#include "floors/furniture/build_view_5.h"
#include "floors/harvest/truck_views.h"
#include "floors/stations/build_view_1.h"
#include "floors/stations/build_view_2.h"
#include "floors/stations/build_view_3.h"
#include "foundation/object_pool.h"

namespace millrace {
namespace {

constexpr std::string_view kPoolPath = "Floor";

}  // namespace

std::string GetFloorPrefabName(int localFloorID) { return fmt::format("Floor_{}", localFloorID); }

Handle<Node> GetFloorGO(int localFloorID) {
  return ObjectPool::Instance().Get(kPoolPath, GetFloorPrefabName(localFloorID), false);
}

void PreloadFloorGO(int localFloorID) {
  ObjectPool::Instance().Preload(kPoolPath, GetFloorPrefabName(localFloorID));
}

std::unique_ptr<FloorView> GetFloorView(Node* floorGO, const FloorInfo& floorInfo,
                                        FactoryView* factoryView) {
  // Floors 1, 3, 5, 7 and 9 take the truck views in order, and the even floors the build views, so
  // 7 gives TruckView_4. Floor 10 has no case of its own: the default serves it, and would also
  // take a number such as 0 or 11.
  switch (floorInfo.GetFloorID()) {
    case 1:
      return FloorView::Create<TruckView_1>(floorGO, factoryView);
    case 2:
      return FloorView::Create<BuildView_1>(floorGO, factoryView);
    case 3:
      return FloorView::Create<TruckView_2>(floorGO, factoryView);
    case 4:
      return FloorView::Create<BuildView_2>(floorGO, factoryView);
    case 5:
      return FloorView::Create<TruckView_3>(floorGO, factoryView);
    case 6:
      return FloorView::Create<BuildView_3>(floorGO, factoryView);
    case 7:
      return FloorView::Create<TruckView_4>(floorGO, factoryView);
    case 8:
      return FloorView::Create<BuildView_4>(floorGO, factoryView);
    case 9:
      return FloorView::Create<TruckView_5>(floorGO, factoryView);
    default:
      return FloorView::Create<BuildView_5>(floorGO, factoryView);
  }
}

}  // namespace millrace
