/*
 * Builds a road graph from the children of two parent nodes and searches it for routes. Link
 * gathers nodes and segments, finds the ends of the segments by ID and enters each segment with
 * its end nodes. FindPath and the lookups by ID work on what it leaves behind, so Link has to run
 * before them, directly or through InitNetwork.
 */
#include "roads/road_network.h"

#include <deque>

#include "engine/core/log.h"
#include "engine/resources/fields.h"

namespace millrace {
namespace {

template <class T>
std::vector<Handle<T>> ComponentsOfChildren(const Node* parent) {
  if (!parent) return {};
  std::vector<Handle<T>> found;
  for (const auto& child : parent->OwnedChildren()) {
    if (const Handle<T> component = child->Get<T>()) found.push_back(component);
  }
  return found;
}

}  // namespace

const RegisterComponent<RoadNetwork> kRoadNetwork;

void RoadNetwork::Describe(Fields& field) {
  field("nodeParent", nodeParent);
  field("segmentParent", segmentParent);
}

void RoadNetwork::InitNetwork() {
  // A missing parent is reported but does not stop the set-up; its list is then empty.
  if (!GetNode().Find(nodeParent)) Log::Error("RoadNetwork: nodeParent is null");
  if (!GetNode().Find(segmentParent)) Log::Error("RoadNetwork: segmentParent is null");
  Link();
  Log::Info("[RoadNetwork] 初始化完成：节点数 = {0}，路径数 = {1}", nodes.size(), segments.size());
}

void RoadNetwork::Link() {
  nodes = ComponentsOfChildren<RoadNode>(GetNode().Find(nodeParent));
  segments = ComponentsOfChildren<RoadSegment>(GetNode().Find(segmentParent));
  RebuildNodeDict();
  for (RoadSegment* segment : segments) {
    FindEnd(*segment, segment->fromID, segment->fromNode);
    FindEnd(*segment, segment->toID, segment->toNode);
    if (segment->fromNode) segment->fromNode->AddOutgoing(segment);
    if (segment->toNode) segment->toNode->AddIncoming(segment);
  }
}

void RoadNetwork::FindEnd(const RoadSegment& segment, std::optional<int> id,
                          Handle<RoadNode>& end) const {
  // An end that is already set wins over its ID, and a segment without an ID keeps an empty end
  // without an error.
  if (!id || end) return;
  end = GetNodeByID(*id);
  if (!end) Log::Error("The road '{}' has no node {} to join", segment.GetNode().Path(), *id);
}

void RoadNetwork::RebuildNodeDict() {
  nodeDict_.clear();
  for (RoadNode* node : nodes) {
    // Of two nodes with the same ID, the later one in the list replaces the earlier.
    if (node) nodeDict_[node->NodeID] = node;
  }
}

Handle<RoadNode> RoadNetwork::GetNodeByID(int nodeID) const {
  const auto found = nodeDict_.find(nodeID);
  return found == nodeDict_.end() ? nullptr : found->second;
}

Handle<RoadNode> RoadNetwork::GetNodeByPresetTarget(int target) const {
  const bool isPreset = target >= static_cast<int>(PresetTarget::TruckStart) &&
                        target <= static_cast<int>(PresetTarget::ExitPos2);
  return isPreset ? GetNodeByID(target) : nullptr;
}

std::optional<RoadPath> RoadNetwork::FindPath(const RoadNode* fromNode,
                                              const RoadNode* toNode) const {
  if (!fromNode || !toNode) return std::nullopt;
  // Breadth first: the first route to each node is the one that counts.
  std::map<const RoadNode*, RoadPath> routes{{fromNode, {}}};
  // Nodes leave the queue in order of the number of segments from the start, so a route of two
  // long roads beats one of three short ones.
  for (std::deque queue{fromNode}; !queue.empty(); queue.pop_front()) {
    // The reference stays valid while routes grows, because inserting into a std::map moves no
    // elements.
    const RoadPath& route = routes[queue.front()];
    // When both nodes are the same this gives an empty route, which differs from the nullopt for
    // no route.
    if (queue.front() == toNode) return route;
    for (RoadSegment* segment : queue.front()->outgoingSegments) {
      const RoadNode* target = segment ? segment->toNode.Get() : nullptr;
      if (!target || routes.contains(target)) continue;
      (routes[target] = route).emplace_back(segment);
      queue.push_back(target);
    }
  }
  return std::nullopt;
}

}  // namespace millrace
