#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace millrace {

class RoadSegment;

// Segments in the order driven.
using RoadPath = std::vector<Handle<RoadSegment>>;

// A place where roads of a RoadNetwork begin and end.
class RoadNode : public Component {
 public:
  // Null, or a segment that is already there, changes nothing.
  void AddOutgoing(RoadSegment* segment);
  void AddIncoming(RoadSegment* segment);
  // The outgoing ones first.
  std::vector<Handle<RoadSegment>> GetAllConnectedSegments() const;

  void Describe(Fields& field) override;

  int NodeID = 0;  // Unique within its network.
  std::vector<Handle<RoadSegment>> outgoingSegments;
  std::vector<Handle<RoadSegment>> incomingSegments;
};

}  // namespace millrace
