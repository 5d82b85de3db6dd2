#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace millrace {

// The sleeping tree that "<path>.yaml" describes (see docs/content.md), named after the file and
// kept for the run; Node::Instantiate makes live copies of it. A missing or malformed file is
// logged and gives null.
const Node* LoadTemplate(std::string_view path);
bool TemplateExists(std::string_view path);

// A live copy of a template; empty when that cannot be loaded.
inline Handle<Node> Spawn(std::string_view path, Node* parent = nullptr) {
  return Node::Instantiate(LoadTemplate(path), parent);
}

}  // namespace millrace
