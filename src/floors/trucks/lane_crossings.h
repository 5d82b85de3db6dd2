#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "floors/harvest/truck_ring_lane.h"

namespace millrace {

class RoadNetwork;
class RoadSegment;
class RoadTruckViewBase;

// Where the roads of the yard cross the harvest trucks' lane. A road truck stops short of a
// crossing until it can drive over it without meeting a harvest truck, and with room beyond it, so
// that it never has to wait on the lane behind another road truck. Where another road joins its
// own just before the lane, it waits before the join, so that no truck stands in the way of those
// that come the other way.
class LaneCrossings {
 public:
  // A road truck's footprint, mirrors and a margin included.
  static constexpr Vec2 kTruckHalfSize{0.85f, 1.75f};

  LaneCrossings(const FactoryView& factory, const RoadNetwork& roads)
      : lane_(factory), roads_(roads) {}

  // Whether that truck has to wait where it is in this frame. `traffic` is oldest first; of two
  // that wait at the same crossing, the older goes first.
  bool MustWait(const RoadTruckViewBase& truck,
                std::span<const std::unique_ptr<RoadTruckViewBase>> traffic);

 private:
  struct Crossing {
    float waitBefore = 0;  // Where a truck decides, as a distance along the segment.
    float from = 0;        // Between these it touches the lane.
    float to = 0;
    std::vector<std::pair<float, RingPatch>> ground;  // What a truck covers at each distance.
    // The way on from where it waits, which must be free of trucks: points and their distances.
    std::vector<std::pair<float, Vec3>> beyond;
    bool toStop = false;  // The way on reaches the segment's end, where trucks stop.
  };
  struct Segment {
    const RoadSegment* segment;
    std::vector<Crossing> crossings;
  };

  bool MustWaitAt(const Crossing& crossing, const RoadTruckViewBase& truck,
                  std::span<const std::unique_ptr<RoadTruckViewBase>> traffic) const;
  bool IsUnderWay(const RoadTruckViewBase& truck) const;
  const std::vector<Crossing>& CrossingsOf(RoadSegment& segment);
  std::vector<Crossing> FindCrossings(RoadSegment& segment) const;
  // Along the segment, where the roads that end where it ends come so near it that trucks on them
  // would touch; its length when none does.
  float JoinOf(RoadSegment& segment) const;

  TruckRingLane lane_;
  const RoadNetwork& roads_;
  TruckRingLane::Band band_;  // Of the lane that `segments_` were found for.
  std::vector<Segment> segments_;
  std::vector<Handle<const RoadTruckViewBase>> waiting_;  // As they were told last.
};

}  // namespace millrace
