#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// Keeps hidden copies of the templates under "Prefab/" for reuse, oldest first. An object is filed
// under its name, "<template>(Clone)", and a template under its bare name: names must be unique
// across folders. "Wood_1" is another name for "wood_1".
class ObjectPool : public Singleton<ObjectPool> {
 public:
  // Makes the root "Pool" and the groups below it.
  void Init();

  // An active copy of "Prefab/<path>/<name>"; `path` may be empty. It keeps its world pose when it
  // is reused, unless `isResetPos` zeroes its local position and rotation. Empty, and logged, when
  // there is no such template.
  Handle<Node> Get(std::string_view path, std::string_view name, Node* parent,
                   bool isResetPos = true);
  // The same, under "Pool".
  Handle<Node> Get(std::string_view path, std::string_view name, bool isResetPos = true);

  // Hides it, after moving it under "Pool" if `isResetParent`. At most once for each Get; null is
  // ignored.
  void Recycle(Node* object, bool isResetParent = true);
  // Makes sure that one copy is waiting.
  void Preload(std::string_view path, std::string_view name);
  // Forgets the templates and the waiting copies, which stay in the scene, hidden.
  void Clear();

  Handle<Node> PoolTrans() const { return poolTrans_; }
  Handle<Node> GetTrans() const { return poolTrans_; }
  // Parents for loose objects: effects, dropped logs, floating logs, flying items, belt items.
  Handle<Node> TempFXPool() const { return tempFXPool_; }
  Handle<Node> TempDropPool() const { return tempDropPool_; }
  Handle<Node> TempWoodInRiverPool() const { return tempWoodInRiverPool_; }
  Handle<Node> TempFlyPool() const { return tempFlyPool_; }
  Handle<Node> TempGOInConveyorPool() const { return tempGOInConveyorPool_; }

 private:
  template <class T>
  using ByName = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

  // Forgets the objects at the front that were destroyed while they waited.
  std::deque<Handle<Node>>& Waiting(std::string_view name);
  Handle<Node> Create(std::string_view path, std::string_view name, Node* parent);

  ByName<std::deque<Handle<Node>>> poolDic_;
  ByName<const Node*> GODic_;
  Handle<Node> poolTrans_;
  Handle<Node> tempFXPool_;
  Handle<Node> tempDropPool_;
  Handle<Node> tempWoodInRiverPool_;
  Handle<Node> tempFlyPool_;
  Handle<Node> tempGOInConveyorPool_;
};

}  // namespace millrace
