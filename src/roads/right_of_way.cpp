#include "roads/right_of_way.h"

#include <limits>

#include "roads/road_network.h"
#include "roads/vehicle_mover.h"

namespace millrace {
namespace {

constexpr float kStep = 0.25f;  // Between the points at which a road is tried.
// How far before a stretch a vehicle decides, at least a frame's drive at the highest speed.
constexpr float kLookAhead = 1.2f;
constexpr float kSpareSeconds = 0.2f;  // For turns, and a frame's delay.
// Later still if something on the road makes it stop for a moment and start again.
constexpr float kHeldUpSeconds = 0.5f;
// Two vehicles that head within this angle of each other, one behind the other, are in one lane.
constexpr float kOneLaneAngle = 30;

// Two roads that part at a node, or of which one leads into the other, carry vehicles that follow
// one another there.
bool Adjoin(const RoadSegment& a, const RoadSegment& b) {
  return a.fromNode == b.fromNode || a.toNode == b.fromNode || b.toNode == a.fromNode;
}

}  // namespace

bool RightOfWay::MustGiveWay(const VehicleMover& vehicle,
                             std::span<const VehicleMover* const> traffic) {
  const RoadSegment* segment = vehicle.CurrentSegment();
  if (!segment) return false;
  const float here = vehicle.DistanceAlongSegment();
  for (const Meeting& meeting : MeetingsOf(*segment)) {
    // Once on the stretch it drives on, and before it is close it need not decide.
    if (here > meeting.own.from || meeting.own.from - here > kLookAhead) continue;
    for (const VehicleMover* other : traffic) {
      if (other && other != &vehicle && other->CurrentSegment() == meeting.other &&
          MustWaitFor(meeting, vehicle, *other)) {
        return true;
      }
    }
  }
  return false;
}

bool RightOfWay::MustWaitFor(const Meeting& meeting, const VehicleMover& vehicle,
                             const VehicleMover& other) const {
  const float there = other.DistanceAlongSegment();
  if (there > meeting.theirs.to) return false;
  if (there >= meeting.theirs.from) return true;
  // One that is held up before the stretch lets this one go first, and waits for it if it starts.
  if (!meeting.givesWay || other.IsHeldUp()) return false;
  const float clear =
      vehicle.TimeToDrive(meeting.own.to - vehicle.DistanceAlongSegment()) + kHeldUpSeconds;
  return other.TimeToDrive(meeting.theirs.from - there) < clear + kSpareSeconds;
}

const std::vector<RightOfWay::Meeting>& RightOfWay::MeetingsOf(const RoadSegment& segment) {
  static const std::vector<Meeting> kNone;
  if (!found_) FindMeetings();
  const auto road = std::ranges::find(roadList_, &segment, &Road::segment);
  return road == roadList_.end() ? kNone : road->meetings;
}

void RightOfWay::FindMeetings() {
  found_ = true;
  for (const Handle<RoadSegment>& segment : roads_.segments) {
    if (!segment) continue;
    const Polyline road = segment->GroundLine();
    Road& added = roadList_.emplace_back(segment.Get());
    for (int step = 0; static_cast<float>(step) * kStep <= road.Length(); ++step) {
      const float distance = static_cast<float>(step) * kStep;
      const Vec3 forward = road.At(distance + kStep) - road.At(distance - kStep);
      added.footprints.push_back(GroundRect::Of(road.At(distance), forward, halfSize_));
    }
  }
  for (Road& road : roadList_) {
    for (const Road& other : roadList_) {
      if (&other == &road || Adjoin(*road.segment, *other.segment)) continue;
      if (const std::optional<Meeting> meeting = MeetingOf(road, other)) {
        road.meetings.push_back(*meeting);
      }
    }
  }
}

std::optional<RightOfWay::Meeting> RightOfWay::MeetingOf(const Road& road,
                                                         const Road& other) const {
  constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
  std::size_t ownFrom = kNever, ownTo = 0, theirFrom = kNever, theirTo = 0;
  const float reach = 2 * glm::length(halfSize_);
  for (std::size_t i = 0; i < road.footprints.size(); ++i) {
    for (std::size_t j = 0; j < other.footprints.size(); ++j) {
      const GroundRect& mine = road.footprints[i];
      const GroundRect& theirs = other.footprints[j];
      if (Distance(mine.center, theirs.center) >= reach || !mine.Overlaps(theirs) ||
          InOneLane(mine, theirs)) {
        continue;
      }
      ownFrom = std::min(ownFrom, i);
      ownTo = std::max(ownTo, i);
      theirFrom = std::min(theirFrom, j);
      theirTo = std::max(theirTo, j);
    }
  }
  if (ownFrom == kNever) return std::nullopt;
  // Ties go to the road that the network lists first.
  const bool givesWay = ownFrom < theirFrom || (ownFrom == theirFrom && &road > &other);
  const auto distance = [](std::size_t step) { return static_cast<float>(step) * kStep; };
  return Meeting{other.segment,
                 {distance(ownFrom), distance(ownTo)},
                 {distance(theirFrom), distance(theirTo)},
                 givesWay};
}

bool RightOfWay::InOneLane(const GroundRect& a, const GroundRect& b) const {
  const Vec3 side{a.forward.z, 0, -a.forward.x};
  return Angle(a.forward, b.forward) < kOneLaneAngle &&
         std::abs(glm::dot(b.center - a.center, side)) < halfSize_.x;
}

}  // namespace millrace
