#include "floors/trucks/lane_crossings.h"

#include "economy/factory/factory_mgr.h"
#include "engine/math/polyline.h"
#include "floors/trucks/road_truck_view_base.h"
#include "roads/handle_set.h"
#include "roads/road_network.h"
#include "roads/road_segment.h"

namespace millrace {
namespace {

constexpr float kStep = 0.25f;  // Between the points at which a road is tried.
// How far before a crossing a truck decides, at least a frame's drive at the highest speed.
constexpr float kLookAhead = 1.2f;
// The room that a truck needs beyond a crossing: its length and the gap at which it stops behind
// another.
constexpr float kRoomBeyond = 4.2f;
constexpr float kRoomStep = 0.5f;
constexpr float kRoomHalfWidth = 2;  // A truck whose middle is nearer stands in the way.
constexpr float kUnderWay = 0.5f;    // Of its top speed: a truck that drives on.
// An older truck this near where one waits goes first: they would meet beyond it.
constexpr float kRivalReach = 8;
constexpr float kSpareSeconds = 0.2f;  // For the truck's turns, and a frame's delay.
// Later still if something on the road makes it stop for a moment and start again.
constexpr float kHeldUpSeconds = 0.5f;
// Two roads nearer than this are one, as far as the trucks on them go.
constexpr float kJoinGap = 3.5f;
// A join further than this before a crossing leaves room to wait between the two.
constexpr float kJoinReach = 8;

RingPatch FootprintAt(const Polyline& road, float distance) {
  const Vec3 forward = road.At(distance + kStep) - road.At(distance - kStep);
  return RingPatch::Of(road.At(distance), forward, LaneCrossings::kTruckHalfSize);
}

}  // namespace

bool LaneCrossings::MustWait(const RoadTruckViewBase& truck,
                             std::span<const std::unique_ptr<RoadTruckViewBase>> traffic) {
  bool wait = false;
  const VehicleMover& mover = truck.Mover();
  if (RoadSegment* segment = mover.CurrentSegment()) {
    const float here = mover.DistanceAlongSegment();
    // The next crossing that it has not yet driven onto.
    for (const Crossing& crossing : CrossingsOf(*segment)) {
      if (here >= crossing.waitBefore) continue;
      wait = crossing.waitBefore - here <= kLookAhead && MustWaitAt(crossing, truck, traffic);
      break;
    }
  }
  std::erase_if(waiting_, [&](const auto& other) { return !other || other.Get() == &truck; });
  if (wait) waiting_.emplace_back(&truck);
  return wait;
}

bool LaneCrossings::IsUnderWay(const RoadTruckViewBase& truck) const {
  const VehicleMover& mover = truck.Mover();
  return mover.IsMoving() && mover.CurrentSpeed() >= mover.TargetSpeed() * kUnderWay &&
         !Contains(waiting_, &truck);
}

bool LaneCrossings::MustWaitAt(const Crossing& crossing, const RoadTruckViewBase& truck,
                               std::span<const std::unique_ptr<RoadTruckViewBase>> traffic) const {
  const VehicleMover& mover = truck.Mover();
  const float here = mover.DistanceAlongSegment();
  const float timeScale = FactoryMgr::Instance().GetBoostSpeedMul();
  // It may be there as soon as at its top speed, or as late as at the pace at which it drives now.
  for (const auto& [distance, footprint] : crossing.ground) {
    const float early = (distance - here) / std::max(mover.TargetSpeed(), 1.f) / timeScale;
    const float late = mover.TimeToDrive(distance - here) / timeScale + kHeldUpSeconds;
    if (!lane_.StaysClear(footprint, early - kSpareSeconds, late)) return true;
  }
  bool older = true;
  return std::ranges::any_of(traffic, [&](const auto& other) {
    if (other.get() == &truck) return older = false;
    const Vec3 position = Flat(other->Position());
    const bool behind = other->Mover().CurrentSegment() == mover.CurrentSegment() &&
                        other->Mover().DistanceAlongSegment() < here;
    if (older && !behind && Distance(position, crossing.beyond.front().second) < kRivalReach) {
      return true;
    }
    // One that drives on at speed ahead of it will be out of the way in time, unless it is
    // about to stop there.
    const bool drivesAway = !crossing.toStop && IsUnderWay(*other);
    return std::ranges::any_of(crossing.beyond, [&](const auto& way) {
      const auto& [distance, point] = way;
      if (drivesAway && distance > here + kRoomBeyond) return false;
      if (distance < here) return false;
      return Distance(position, point) < kRoomHalfWidth;
    });
  });
}

const std::vector<LaneCrossings::Crossing>& LaneCrossings::CrossingsOf(RoadSegment& segment) {
  // Up to rounding, since the trucks' distances from the origin are measured.
  const TruckRingLane::Band lane = lane_.Lane();
  if (std::abs(lane.inner - band_.inner) > kStep || std::abs(lane.outer - band_.outer) > kStep) {
    band_ = lane;
    segments_.clear();
  }
  auto known = std::ranges::find(segments_, &segment, &Segment::segment);
  if (known == segments_.end()) known = segments_.insert(known, {&segment, FindCrossings(segment)});
  return known->crossings;
}

std::vector<LaneCrossings::Crossing> LaneCrossings::FindCrossings(RoadSegment& segment) const {
  std::vector<Crossing> crossings;
  if (band_.outer <= 0) return crossings;
  const Polyline road = segment.GroundLine();
  bool on = false;
  for (float distance = 0; distance <= road.Length(); distance += kStep) {
    const RingPatch footprint = FootprintAt(road, distance);
    if (!TruckRingLane::Touches(footprint, band_)) {
      on = false;
      continue;
    }
    if (!on) crossings.push_back({distance, distance, distance, {}, {}});
    on = true;
    Crossing& crossing = crossings.back();
    crossing.to = distance + kStep;
    crossing.ground.emplace_back(distance, footprint);
  }
  const float join = JoinOf(segment);
  for (Crossing& crossing : crossings) {
    if (join < crossing.from && crossing.from - join < kJoinReach) crossing.waitBefore = join;
    const float end = std::min(crossing.to + kRoomBeyond, road.Length());
    crossing.toStop = end >= road.Length();
    for (float distance = crossing.waitBefore; distance <= end; distance += kRoomStep) {
      crossing.beyond.emplace_back(distance, road.At(distance));
    }
    crossing.beyond.emplace_back(end, road.At(end));
  }
  return crossings;
}

float LaneCrossings::JoinOf(RoadSegment& segment) const {
  const Polyline road = segment.GroundLine();
  float join = road.Length();
  for (const Handle<RoadSegment>& other : roads_.segments) {
    if (!other || other.Get() == &segment || other->toNode != segment.toNode) continue;
    const Polyline otherRoad = other->GroundLine();
    float near = road.Length();
    while (near > 0 && otherRoad.DistanceTo(road.At(near - kStep)) < kJoinGap) near -= kStep;
    join = std::min(join, near);
  }
  return join;
}

}  // namespace millrace
