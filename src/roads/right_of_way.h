#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/ground_rect.h"

namespace millrace {

class RoadNetwork;
class RoadSegment;
class VehicleMover;

// Where two roads of a network cross or come together, so near that vehicles on both would touch. A
// vehicle about to drive onto such a stretch waits while another stands or drives on the other
// road's part of it. On the road that gives way it also waits while one on the other road could
// reach the stretch before it has left it, taking the fastest that the other may drive and the
// slowest that it may itself. Of two roads, the one that has run further from its start before they
// meet has the right of way, so that a vehicle that leaves a stop gives way to the through road.
// One that is held up before a stretch lets the other go first. Vehicles count once they are on the
// other road. Vehicles in one lane, one behind the other, are left to their obstacle detectors; so
// are roads that part at a node, and a road and the one that it leads into.
class RightOfWay {
 public:
  // `vehicleHalfSize` is the room that a vehicle takes, across and along. The movers of one network
  // step in the same time.
  RightOfWay(const RoadNetwork& roads, Vec2 vehicleHalfSize)
      : roads_(roads), halfSize_(vehicleHalfSize) {}

  // Whether that vehicle has to stand where it is in this frame. `traffic` may include it.
  bool MustGiveWay(const VehicleMover& vehicle, std::span<const VehicleMover* const> traffic);

 private:
  // Distances along a road.
  struct Stretch {
    float from = 0;
    float to = 0;
  };
  struct Meeting {
    const RoadSegment* other;
    Stretch own;
    Stretch theirs;
    bool givesWay;
  };
  struct Road {
    const RoadSegment* segment;
    std::vector<GroundRect> footprints;  // One each kStep from the start.
    std::vector<Meeting> meetings;
  };

  bool MustWaitFor(const Meeting& meeting, const VehicleMover& vehicle,
                   const VehicleMover& other) const;
  const std::vector<Meeting>& MeetingsOf(const RoadSegment& segment);
  void FindMeetings();
  // On a pair of roads that may meet, as seen from `road`; nothing when they never do.
  std::optional<Meeting> MeetingOf(const Road& road, const Road& other) const;
  bool InOneLane(const GroundRect& a, const GroundRect& b) const;

  const RoadNetwork& roads_;
  const Vec2 halfSize_;
  bool found_ = false;
  std::vector<Road> roadList_;
};

}  // namespace millrace
