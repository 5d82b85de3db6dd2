#pragma once

#include <array>
#include <vector>

#include "engine/core/global.h"
#include "engine/scene/node.h"

namespace millrace {

// The tree of all live nodes, and the caller of their components' hooks. Components are called in
// the order in which they began to run.
class Scene {
 public:
  Scene();
  static Scene& Get() { return Global<Scene>(); }

  // The nameless node above all roots: search or walk the whole scene from here.
  static Node& Top() { return Get().top_; }
  // Adds the children of the template "Scenes/<name>" as roots. False, and logged, when it is
  // missing or malformed.
  static bool Load(std::string_view name);

  // The steps of a frame.
  void RunFixedUpdates();
  void RunStartsAndUpdates();
  void RunLateUpdates();
  void DestroyDoomed();

  void NotifyFocus(bool focused);
  void NotifyQuit();
  // Destroys every node now.
  void Clear();

 private:
  friend class Component;
  friend class Node;

  void Enlist(Component& component);
  void RunPhase(Component::Phase phase, void (Component::*hook)());
  template <class F>
  void NotifyRunning(F notify);

  Node top_{""};
  std::vector<Handle<Component>> unstarted_;
  std::array<std::vector<Handle<Component>>, Component::kPhaseCount> phases_;
  std::vector<Handle<Node>> doomedNodes_;
  std::vector<Handle<Component>> doomedComponents_;
};

}  // namespace millrace
