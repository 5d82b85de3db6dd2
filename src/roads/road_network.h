#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "roads/road_segment.h"

namespace millrace {

// The stops of the stations' road trucks, and of the special recycle truck. Values are node ids.
enum class PresetTarget { TruckStart = 1, Build2Capacity, Build5Capacity, ExitPos1, ExitPos2 };
enum class PresetTarget_Recycle { TruckStart = 1, P2, WaitPos, ExitPos };

// A small directed graph of roads: the RoadNodes under its child "Node" and the RoadSegments under
// its child "Segment". They are linked from the moment it wakes.
class RoadNetwork : public Component {
 public:
  // Reads the children again, and logs what it found or missed. It never links anything twice.
  void InitNetwork();
  // Of two nodes with one id the later counts.
  void RebuildNodeDict();

  // Empty when there is no such node.
  Handle<RoadNode> GetNodeByID(int nodeID) const;
  Handle<RoadNode> GetNodeByPresetTarget(int target) const;
  Handle<RoadNode> GetNodeByPresetTarget(PresetTarget target) const {
    return GetNodeByPresetTarget(static_cast<int>(target));
  }
  Handle<RoadNode> GetNodeByPresetTarget(PresetTarget_Recycle target) const {
    return GetNodeByPresetTarget(static_cast<int>(target));
  }

  // The route of the fewest segments, and of those the first in link order. Empty from a node to
  // itself; nothing when an end is null or there is no way.
  std::optional<RoadPath> FindPath(const RoadNode* fromNode, const RoadNode* toNode) const;

  void Describe(Fields& field) override;

  std::string nodeParent = "Node";
  std::string segmentParent = "Segment";
  std::vector<Handle<RoadNode>> nodes;
  std::vector<Handle<RoadSegment>> segments;

 private:
  void Awake() override { Link(); }
  void Link();
  void FindEnd(const RoadSegment& segment, std::optional<int> id, Handle<RoadNode>& end) const;

  std::map<int, Handle<RoadNode>> nodeDict_;
};

}  // namespace millrace
