#pragma once

// Small questions that the world's views ask of their part of the scene.

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace millrace {

// The children of the node at `path`. A missing node is logged and has none.
std::vector<Handle<Node>> RequireChildrenOf(const Node& root, std::string_view path);

// The 3 of "Ring_3"; nothing unless a whole number follows the first underscore.
std::optional<int> NumberInName(const Node& node);

// The first of equally near ones; empty when none is left.
Handle<Node> NearestTo(Vec3 position, std::span<const Handle<Node>> nodes);

}  // namespace millrace
