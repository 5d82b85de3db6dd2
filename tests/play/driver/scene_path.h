#pragma once

// Finds active objects by the end of their scene path: "(Clone)" is left out, "*" stands for one
// level, and "#2" at the end asks for the second match in scene order.

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace millrace::play {

std::vector<Node*> FindAll(std::string_view path);
// Throws Failure when there is none.
Node& FindOne(std::string_view path);

std::string_view PlainName(const Node& node);

// Calls visit(Node&) for the active nodes below `top`, in scene order.
template <class F>
void ForEachActive(const Node& top, F&& visit) {
  for (const auto& child : top.OwnedChildren()) {
    if (!child->ActiveSelf()) continue;
    visit(*child);
    ForEachActive(*child, visit);
  }
}

}  // namespace millrace::play
