/*
 * Functions that stations share for paying, handing over, throwing away and flying products. They
 * keep no state of their own and reach the rest through the station passed in: its buildInfo leads
 * to the floors of the factory, its factoryView to their live views.
 */
#include "floors/stations/products.h"

#include "economy/factory/build_info.h"
#include "economy/factory/factory_info.h"
#include "floors/build_view_base.h"
#include "foundation/messages/send.h"
#include "foundation/object_pool.h"
#include "ui/effects/show_tip_mgr.h"
#include "world/factory_view.h"
#include "world/ground/wood_in_conveyor_view_base.h"
#include "world/river/factory_drop_in_river_proxy.h"

namespace millrace {

void PayForProduct(const BuildViewBase& station, Vec3 textPos) {
  BuildInfo& info = *station.buildInfo;
  info.AddCoin();
  ShowTipMgr::Instance().ShowGain(textPos, info.GetSingleGain(), &station);
  Send::SendMsg(SendType::AddAchievement, AchievementType::Product, info.GetFloorID(), 1,
                info.FactoryInfo().FactoryID());
}

BuildViewBase* FindStation(const BuildViewBase& neighbour, int localFloorID) {
  const FloorInfo* floor = neighbour.buildInfo->FactoryInfo().GetFloorInfoFromLocalID(localFloorID);
  // The pointer cast turns both a null and a view of another kind into null, which TryHandOver
  // reports as a failure.
  return dynamic_cast<BuildViewBase*>(neighbour.factoryView->GetFloorViewWithInfo(floor));
}

bool TryHandOver(const BuildViewBase& from, int localFloorID, int group) {
  BuildViewBase* target = FindStation(from, localFloorID);
  // Reservation and landing follow each other at once, as nothing has to be waited for here. A
  // failed reservation leaves the item with the caller, who decides what becomes of it.
  if (!target || !target->TryPreAddWood(group)) return false;
  target->TryAddWood(1, group);
  return true;
}

void ThrowInRiver(const BuildViewBase& from, const WoodInConveyorViewBase& item, Vec3 offset,
                  float colSize) {
  // The item is only read, so clearing it remains the caller's job.
  const TransData pose(item.Trans);
  from.factoryView->factoryDropInRiverProxy->CreateNewWood(pose, pose.position + offset, 0,
                                                           item.key, colSize);
}

// Dropping the returned pointer destroys the flight, so the caller has to hold on to it until the
// model has arrived.
std::unique_ptr<IFlyAni> FlyFromSlot(std::string_view model, const TransData& slot, Node& target,
                                     float speed, bool useParabola, Action onArrived,
                                     float midPointHeight) {
  ObjectPool& pool = ObjectPool::Instance();
  auto flight = std::make_unique<GeneralView_FlyAniVer>(
      pool.Get("Other/Wood", model, pool.TempFlyPool()), true);
  flight->CopyTransData(slot);
  flight->FlyToTarget(&target, speed, midPointHeight, useParabola, target.Rotation());
  flight->SetArrivedCallback(std::move(onArrived));
  return flight;
}

}  // namespace millrace
