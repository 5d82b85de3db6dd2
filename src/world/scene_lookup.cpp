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
  if (nodes.empty()) return nullptr;
  return std::ranges::min(
      nodes, {}, [position](const Node* node) { return SqrDistance(node->Position(), position); });
}

}  // namespace millrace
