/*
 * Two ways of timing a hit: one kind of truck counts boosted time in Update, the other waits for
 * its arm's animation. Both end in PlayHitEffect with the truck's own arc.
 */
#include "floors/harvest/truck_views.h"

#include "economy/factory/factory_mgr.h"
#include "economy/factory/truck_info.h"
#include "engine/core/frame_time.h"
#include "floors/harvest/truck_ani_event.h"

namespace millrace {

void SawTruckView::SetData(millrace::FloorInfo* floorInfo, float height) {
  TruckViewBase::SetData(floorInfo, height);
  if (truckInfo_) truckInfo_->gainTimeGap = interval_;
}

void SawTruckView::Update() {
  // Boost shortens the wait: at twice the speed an interval of 0.75 passes in 0.375 seconds of
  // frame time.
  if (!TickTimer(timer_, interval_, FrameTime::Delta() * FactoryMgr::Instance().GetBoostSpeedMul()))
    return;
  PlayHitEffect(arc_.offset, arc_.halfWidth);
}

ArmTruckView::ArmTruckView(Node* itemGO, FactoryView* factoryView, std::string_view armPath,
                           HitArc arc)
    : TruckViewBase(itemGO, factoryView) {
  const auto arm = coreTruck ? coreTruck->Require<Truck_AniEvent>(armPath) : nullptr;
  if (arm)
    arm->OnHitAction = Guard(this, [this, arc] { PlayHitEffect(arc.offset, arc.halfWidth); });
}

}  // namespace millrace
