/*
 * Reuses nodes by name, to save instantiating them again. Get takes the longest waiting node of a
 * name or creates one, and Recycle hides a node and puts it back in the queue that its own name
 * points to. Init has to run before nodes are pooled, since it creates the parent that they rest
 * under.
 */
#include "foundation/object_pool.h"

#include <fmt/format.h>

#include "foundation/local_asset_mgr.h"

namespace millrace {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// Both spellings share one queue and one template. Recycle needs no alias, because Create already
// receives the resolved name.
std::string_view ResolveAlias(std::string_view name) { return name == "Wood_1" ? "wood_1" : name; }

}  // namespace

void ObjectPool::Init() {
  poolTrans_ = Node::Create("Pool");
  tempFXPool_ = Node::Create("TempFXPool", poolTrans_);
  tempDropPool_ = Node::Create("TempDropPool", poolTrans_);
  tempWoodInRiverPool_ = Node::Create("TempWoodInRiverPool", poolTrans_);
  tempFlyPool_ = Node::Create("TempFlyPool", poolTrans_);
  tempGOInConveyorPool_ = Node::Create("TempGOInConveyorPool", poolTrans_);
}

Handle<Node> ObjectPool::Get(std::string_view path, std::string_view name, Node* parent,
                             bool isResetPos) {
  name = ResolveAlias(name);
  Handle<Node> object;
  // Waiting has dropped dead nodes from the head of the queue, so the front one can be used as it
  // is.
  if (auto& waiting = Waiting(name); waiting.empty()) {
    object = Create(path, name, parent);
    if (!object) return nullptr;
  } else {
    object = waiting.front();
    waiting.pop_front();
    if (object->Parent() != parent) object->SetParent(parent);
  }
  if (isResetPos) {
    object->SetLocalPosition(kZero);
    object->SetLocalRotation(kNoRotation);
  }
  object->SetActive(true);
  return object;
}

Handle<Node> ObjectPool::Get(std::string_view path, std::string_view name, bool isResetPos) {
  return Get(path, name, poolTrans_.Get(), isResetPos);
}

void ObjectPool::Recycle(Node* object, bool isResetParent) {
  if (!object) return;
  // Under any other name nobody could ask for it again, so it is only hidden.
  if (std::string_view name = object->Name(); name.ends_with(kCloneSuffix)) {
    // A node named "wood_1(Clone)" goes back to the queue "wood_1". Renaming a pooled node
    // therefore takes it out of circulation.
    name.remove_suffix(kCloneSuffix.size());
    Waiting(name).push_back(object);
  }
  if (isResetParent && object->Parent() != poolTrans_) object->SetParent(poolTrans_);
  object->SetActive(false);
}

void ObjectPool::Preload(std::string_view path, std::string_view name) {
  name = ResolveAlias(name);
  // At most one node is prepared, and none if one is waiting. It is created under the pool's root,
  // so there is no parent to reset.
  if (Waiting(name).empty()) Recycle(Create(path, name, poolTrans_), false);
}

void ObjectPool::Clear() {
  // The group nodes from Init stay; later requests load their templates and create nodes anew.
  poolDic_.clear();
  GODic_.clear();
}

std::deque<Handle<Node>>& ObjectPool::Waiting(std::string_view name) {
  auto found = poolDic_.find(name);
  // The key string is built only for a name that is new to the table.
  if (found == poolDic_.end()) found = poolDic_.try_emplace(std::string(name)).first;
  auto& waiting = found->second;
  while (!waiting.empty() && (!waiting.front() || waiting.front()->IsDoomed())) waiting.pop_front();
  return waiting;
}

Handle<Node> ObjectPool::Create(std::string_view path, std::string_view name, Node* parent) {
  // This is a reference into the cache, so the assignment below fills the entry, and a failed load
  // leaves it null to be tried again. The key is the name without its path, so a name has to mean
  // the same template under every path.
  const Node*& source = GODic_[std::string(name)];
  if (!source) {
    source = LocalAssetMgr::Instance().Load_Prefab(path.empty() ? std::string(name)
                                                                : fmt::format("{}/{}", path, name));
  }
  const Handle<Node> object = Node::Instantiate(source, parent);
  // Recycle finds the queue by this name, so the suffix has to match the one it strips.
  if (object) object->SetName(fmt::format("{}{}", name, kCloneSuffix));
  return object;
}

}  // namespace millrace
