/*
 * Builds a floor's model in two steps: it picks the class from the floor's number within its
 * factory, then computes the first profit values.
 */
#include "economy/factory/floor_format_proxy.h"

#include "economy/factory/build_info_2.h"
#include "economy/factory/build_info_5.h"
#include "economy/factory/truck_info.h"

namespace millrace {

namespace {

std::unique_ptr<FloorInfo> Construct(FactoryInfo& factory, const RefFloor& row) {
  const int number = FloorInfo::LocalFloorID(row.FloorID);
  // Odd floors are harvest trucks, the type that FactoryHouseInfo later picks out by cast; floors
  // 2, 6 and 8 fall through to the plain station.
  if (number % 2 == 1) return std::make_unique<TruckInfo>(factory, row);
  if (number == 4) return std::make_unique<BuildInfo_2>(factory, row);
  if (number == 10) return std::make_unique<BuildInfo_5>(factory, row);
  return std::make_unique<BuildInfo>(factory, row);
}

}  // namespace

std::unique_ptr<FloorInfo> FloorFormatProxy::GetFloorInfo(FactoryInfo& factoryInfo,
                                                          const RefFloor& refFloor) {
  auto floor = Construct(factoryInfo, refFloor);
  // Not in the constructor, where it would miss the derived class's GetGain.
  floor->RefreshProfit();
  return floor;
}

}  // namespace millrace
