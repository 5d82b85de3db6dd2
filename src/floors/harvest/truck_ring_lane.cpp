/*
 * Works out, in distance and angle from the origin, which ground the driving trucks cover and
 * whether a patch stays free of them for a span of time. RingPatch::Of reduces a rectangle to a
 * range of distances and an arc. StaysClear compares that with the arc each truck sweeps, and Lane
 * joins the distances of all driving trucks into one band.
 */
#include "floors/harvest/truck_ring_lane.h"

#include "floors/harvest/factory_truck_proxy.h"
#include "floors/harvest/truck_reach.h"
#include "floors/harvest/truck_view_base.h"
#include "world/factory_view.h"

namespace millrace {
namespace {

// Visits only trucks whose model is active in the scene. A floor without a TruckReach counts with
// that type's default values.
template <class F>
void ForEachDrivingTruck(const FactoryView& factory, F visit) {
  static const TruckReach kWidest;
  for (const TruckViewBase* truck : factory.truckViewList) {
    if (!truck->coreTruck || !truck->coreTruck->ActiveInHierarchy()) continue;
    const Handle<TruckReach> reach = truck->ItemGO->Get<TruckReach>();
    visit(Flat(truck->coreTruck->Position()), reach ? *reach : kWidest);
  }
}

}  // namespace

RingPatch RingPatch::Of(Vec3 center, Vec3 forward, Vec2 halfSize) {
  forward = Normalized(Flat(forward));
  const Vec3 side{forward.z, 0, -forward.x};
  center = Flat(center);
  // The origin as the rectangle sees it, for the nearest point.
  const Vec2 origin{std::abs(glm::dot(-center, side)), std::abs(glm::dot(-center, forward))};
  // A negative difference means that the origin lies within the rectangle's extent on that axis,
  // so it counts as 0. With the center 10 ahead and half sizes of 2 and 3, the differences are -2
  // and 7, and the nearest point is 7 away.
  RingPatch patch{glm::length(glm::max(origin - halfSize, Vec2{0})), 0, YawFromX(center), 0};
  for (const float across : {-halfSize.x, halfSize.x}) {
    for (const float along : {-halfSize.y, halfSize.y}) {
      const Vec3 corner = center + side * across + forward * along;
      patch.farthest = std::max(patch.farthest, Length(corner));
      // DeltaAngle keeps a patch that straddles the jump in angles from seeming almost a full
      // circle wide. The larger side counts for both, so the arc may be a little too wide but
      // never too narrow.
      patch.halfArc =
          std::max(patch.halfArc, std::abs(DeltaAngle(patch.bearing, YawFromX(corner))));
    }
  }
  return patch;
}

TruckRingLane::Band TruckRingLane::Lane() const {
  std::optional<Band> lane;
  ForEachDrivingTruck(factory_, [&](Vec3 truck, const TruckReach& reach) {
    const Band own{Length(truck) - reach.in, Length(truck) + reach.out};
    // The first truck sets the band, as starting from zeros would pull the inner edge to 0. With
    // the default reach, a truck at radius 10 takes 8.3 to 14.
    lane = lane ? Band{std::min(lane->inner, own.inner), std::max(lane->outer, own.outer)} : own;
  });
  return lane.value_or(Band{});
}

bool TruckRingLane::StaysClear(const RingPatch& patch, float from, float to) const {
  const FactoryTruckProxy& ring = *factory_.factoryTruckProxy;
  const float turnedFrom = ring.DegreesPerSecond() * std::max(from, 0.f);
  const float turnedTo = ring.DegreesPerSecond() * std::max(to, 0.f);
  bool clear = true;
  ForEachDrivingTruck(factory_, [&](Vec3 truck, const TruckReach& reach) {
    const float radius = Length(truck);
    // The visit cannot be broken off, so once one truck is in the way the others are passed over
    // here.
    if (!clear || !Touches(patch, {radius - reach.in, radius + reach.out})) return;
    // Measured on its inner edge, where a length takes the widest angle.
    const float degreesPerUnit = kRadToDeg / std::max(radius - reach.in, 1.f);
    // What it sweeps over in that time, from the back of it to where its front will be.
    const float sweepFrom = YawFromX(truck) - reach.ahead * degreesPerUnit - turnedTo;
    // The truck's own length plus the turn between the two times: from 1 s to 3 s at 5 degrees a
    // second adds 10 degrees.
    const float swept = (reach.ahead + reach.back) * degreesPerUnit + turnedTo - turnedFrom;
    const float start = Repeat(patch.bearing - patch.halfArc - sweepFrom, 360);
    // The patch must start beyond the sweep and end before coming round to it again. For a sweep
    // of 40 and a patch 20 wide, a start of 50 is clear, but 350 is not, as it ends at 370. A
    // sweep of 360 or more is never clear.
    clear = start > swept && start + 2 * patch.halfArc < 360;
  });
  return clear;
}

}  // namespace millrace
