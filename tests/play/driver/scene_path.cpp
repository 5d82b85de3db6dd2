/*
 * Resolves the paths by which scripts name scene objects. FindAll walks the active nodes and keeps
 * those whose chain of parents, read upward, matches the segments of the path from last to first.
 * FindOne takes the first of them, or fails.
 */
#include "play/driver/scene_path.h"

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "play/driver/failure.h"

namespace millrace::play {
namespace {

bool EndsWith(const Node* node, const std::vector<std::string_view>& names) {
  for (auto name = names.rbegin(); name != names.rend(); ++name, node = node->Parent()) {
    // The null test comes first because a path with more segments than the node has ancestors
    // climbs past the root.
    if (!node || (*name != "*" && *name != PlainName(*node))) return false;
  }
  return true;
}

}  // namespace

std::string_view PlainName(const Node& node) {
  return std::string_view(node.Name()).substr(0, node.Name().find("(Clone)"));
}

std::vector<Node*> FindAll(std::string_view path) {
  const std::size_t mark = path.rfind('#');
  const auto names = Split(path.substr(0, mark), '/');
  std::vector<Node*> matches;
  ForEachActive(Scene::Top(), [&](Node& node) {
    if (EndsWith(&node, names)) matches.push_back(&node);
  });
  if (mark == path.npos) return matches;

  const int number = ParseInt(path.substr(mark + 1)).value_or(0);
  if (number < 1) Fail("expected a number from 1 after the '#' in '{}'", path);
  // A number beyond the matches gives an empty list: "Card#3" with two cards finds nothing.
  return number <= std::ssize(matches) ? std::vector{matches[number - 1]} : std::vector<Node*>{};
}

Node& FindOne(std::string_view path) {
  const std::vector<Node*> matches = FindAll(path);
  if (matches.empty()) Fail("expected an active object '{}', found none", path);
  return *matches.front();
}

}  // namespace millrace::play
