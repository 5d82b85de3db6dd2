/*
 * Finds nodes by path, by the number in their name or by distance, and answers with an empty
 * result when there is no match.
 */
#include "world/scene_lookup.h"

#include "engine/core/strings.h"

namespace millrace {

std::vector<Handle<Node>> RequireChildrenOf(const Node& root, std::string_view path) {
  const Handle<Node> parent = root.Require(path);
  return parent ? parent->Children() : std::vector<Handle<Node>>{};
}

std::optional<int> NumberInName(const Node& node) {
  const auto pieces = Split(node.Name(), '_');
  return pieces.size() < 2 ? std::nullopt : ParseInt(pieces[1]);
}

Handle<Node> NearestTo(Vec3 position, std::span<const Handle<Node>> nodes) {
  Handle<Node> nearest;
  float nearestSqr = std::numeric_limits<float>::infinity();
  for (const Handle<Node>& node : nodes) {
    // An empty handle gets the best distance so far, which fails the strict comparison below and
    // so skips it.
    const float distanceSqr = node ? SqrDistance(node->Position(), position) : nearestSqr;
    if (distanceSqr >= nearestSqr) continue;
    nearest = node;
    nearestSqr = distanceSqr;
  }
  return nearest;
}

}  // namespace millrace
