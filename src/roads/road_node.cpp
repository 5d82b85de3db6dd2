/*
 * Keeps the segments that leave and enter a node, adding a segment at most once to each list. One
 * that runs from the node back to itself can stand in both, and then comes twice in the combined
 * result.
 */
#include "roads/road_node.h"

#include "engine/resources/fields.h"
#include "roads/handle_set.h"
#include "roads/road_segment.h"

namespace millrace {

const RegisterComponent<RoadNode> kRoadNode;

void RoadNode::Describe(Fields& field) { field("NodeID", NodeID); }

void RoadNode::AddOutgoing(RoadSegment* segment) { AddOnce(outgoingSegments, segment); }
void RoadNode::AddIncoming(RoadSegment* segment) { AddOnce(incomingSegments, segment); }

std::vector<Handle<RoadSegment>> RoadNode::GetAllConnectedSegments() const {
  std::vector<Handle<RoadSegment>> all = outgoingSegments;
  all.insert(all.end(), incomingSegments.begin(), incomingSegments.end());
  return all;
}

}  // namespace millrace
