#pragma once

#include <functional>
#include <optional>

#include "engine/scene/node.h"

namespace millrace {

// Calls visit(node, box) for the node and each active node below it that draws a running graphic or
// takes taps, with its box on the screen as the masks above it cut it; one that they hide wholly
// is left out. Nothing when the node itself is hidden.
void ForEachShownBox(Node& top, const std::function<void(Node&, Rect)>& visit);

// The box round all of those; nothing when there is none.
std::optional<Rect> ShownBounds(Node& top);

// The part of the screen that the masks above the node leave it; nothing when they leave none.
std::optional<Rect> UnmaskedArea(const Node& node);

}  // namespace millrace
