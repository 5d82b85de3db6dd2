/*
 * Builds, copies and rearranges the node tree and tells components about it. New nodes are put
 * together asleep, attached with Adopt, and brought to life by EnterScene. Ownership moves as a
 * unique_ptr out of Detach and into Adopt. Changes of activity or parent go through MarkActivity,
 * which updates the flags of the affected part of the tree and gathers its components, and only
 * then does SyncRunning call their hooks.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/resources/fields.h"
#include "engine/scene/scene.h"

namespace millrace {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

}  // namespace

Handle<Node> Node::Create(std::string name, Node* parent) {
  Node& node = (parent ? *parent : Scene::Top()).Adopt(std::make_unique<Node>(std::move(name)));
  node.EnterScene();
  return &node;
}

Handle<Node> Node::Instantiate(const Node* source, Node* parent) {
  if (!source) return nullptr;
  Node& node = (parent ? *parent : Scene::Top()).Adopt(source->CloneAsleep());
  node.name_ += kCloneSuffix;
  node.EnterScene();
  return &node;
}

Handle<Node> Node::Instantiate(const Node* source, Vec3 position, Quat rotation, Node* parent) {
  if (!source) return nullptr;
  Node& node = (parent ? *parent : Scene::Top()).Adopt(source->CloneAsleep());
  node.name_ += kCloneSuffix;
  // Needs the parent, to turn the world pose into a local one, and must precede EnterScene, so
  // that Awake already sees the final pose.
  node.SetPose(position, rotation);
  node.EnterScene();
  return &node;
}

void Node::Destroy() {
  // Outside the scene there is no waiting: the unique_ptr from Detach is dropped here, which
  // deletes this node at once, so nothing may touch it afterwards. Without a parent, Detach gives
  // null and the node stays with its owner.
  if (!inScene_) return void(Detach());
  if (!std::exchange(doomed_, true)) Scene::Get().doomedNodes_.push_back(this);
}

std::string Node::Path() const {
  const Handle<Node> parent = Parent();
  return parent ? parent->Path() + "/" + name_ : name_;
}

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

Handle<Node> Node::Parent() const {
  // The scene's top node is kept from callers, so roots appear to have no parent and Path begins
  // with the root's own name.
  return inScene_ && parent_ == &Scene::Top() ? nullptr : parent_;
}

void Node::SetParent(Node* parent, Keep keep) {
  if (!parent) parent = &Scene::Top();
  if (parent == parent_) return;
  // IsUnder is true for the node itself, so this also refuses making it its own parent.
  if (parent->IsUnder(this)) return Log::Error("'{}' cannot be its own descendant", Path());

  // Read before Detach, since the world pose depends on the old parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  parent->Adopt(Detach());
  if (keep == Keep::WorldPose) {
    SetPose(position, rotation);
    const Vec3 parentScale = parent->WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 under a parent scaled by 4 needs a local 0.5. Under an axis scaled to 0
      // no value would do, so the local scale stays. Writing the field directly is enough, because
      // Adopt has marked the pose stale and SetPose reads only the parent's.
      if (parentScale[axis] != 0) localScale_[axis] = scale[axis] / parentScale[axis];
    }
  }
  for (const auto& component : components_) component->OnParentChanged(keep);
  // The new parent may be hidden where the old one was not, or the reverse.
  RefreshActivity();
}

bool Node::IsUnder(const Node* ancestor) const {
  return this == ancestor || (parent_ && parent_->IsUnder(ancestor));
}

Handle<Node> Node::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

std::vector<Handle<Node>> Node::Children() const {
  std::vector<Handle<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + SiblingIndex();
  // Clamping lets SetAsLastSibling pass the child count, one past the last index.
  const auto to = siblings.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
  // Rotating shifts the siblings in between and keeps their order: in A B C D, moving A to 2 gives
  // B C A D, and moving D to 1 gives A D B C.
  if (from < to) std::rotate(from, from + 1, to + 1);
  if (to < from) std::rotate(to, from, from + 1);
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

Handle<Node> Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const std::string_view name = path.substr(0, path.find('/'));
  // "BG/btnOK" splits into "BG" and "btnOK". Without a slash, name is the whole path and the min
  // keeps the start in range, so rest is empty and the next call returns the child itself.
  const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
  // Uses parent_ and not Parent(), so ".." from a root reaches the top node and through it the
  // other roots.
  if (name == "..") return parent_ ? parent_->Find(rest) : nullptr;
  for (const auto& child : children_) {
    if (child->name_ != name) continue;
    // Siblings may share a name: when the first lacks the rest of the path, the next one is tried.
    if (const Handle<Node> found = child->Find(rest)) return found;
  }
  return nullptr;
}

Handle<Node> Node::Require(std::string_view path) const {
  const Handle<Node> found = Find(path);
  if (!found) LogMissing(path, "node");
  return found;
}

void Node::LogMissing(std::string_view path, std::string_view what) const {
  Log::Error("'{}' has no {} at '{}'", Path(), what, path);
}

Component& Node::Add(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.create());
  // Node and type are set before Wake, because Awake may ask for them. Outside the scene the
  // component just sleeps until EnterScene.
  component.node_ = this;
  component.type_ = &type;
  if (inScene_) {
    component.Wake();
    component.SyncRunning();
  }
  return component;
}

// The copy is outside the scene, so Add wakes nothing, and enabled_ can be written directly
// without a hook running. Children waiting for destruction are left out.
std::unique_ptr<Node> Node::CloneAsleep() const {
  auto clone = std::make_unique<Node>(name_);
  clone->tag_ = tag_;
  clone->layer_ = layer_;
  clone->activeSelf_ = activeSelf_;
  clone->localPosition_ = localPosition_;
  clone->localRotation_ = localRotation_;
  clone->localScale_ = localScale_;
  for (const auto& component : components_) {
    Component& copy = clone->Add(component->Type());
    copy.enabled_ = component->enabled_;
    Fields::Copy(*component, copy);
  }
  for (const auto& child : children_) {
    if (!child->doomed_) clone->Adopt(child->CloneAsleep());
  }
  return clone;
}

// Appends the child as the last one. Its pose is marked stale because it now hangs on another
// parent, and a stale parent may have only stale nodes below it. Scene membership and activity are
// left to the caller, through EnterScene or RefreshActivity.
Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->MarkPoseStale();
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  // Taken out before the erase, which would otherwise delete this node.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

// The whole tree is in place and knows whether it is active before any of its hooks runs.
void Node::EnterScene() {
  // Under a parent outside the scene, such as part of a template, the new nodes stay asleep.
  if (!parent_->inScene_) return;
  Walk([](Node& node) { node.inScene_ = true; });
  std::vector<Handle<Component>> affected;
  MarkActivity(affected);
  WakeTree();
  // OnEnable thus follows every Awake of the tree. A component added by an Awake is not in this
  // list; Add has already synced it.
  for (const Handle<Component>& component : affected) component->SyncRunning();
}

void Node::WakeTree() {
  // Runs over a copy of the children, and below by index, since an Awake may add to either vector.
  for (const Handle<Node>& child : Children()) child->WakeTree();
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Wake();
}

// Flags first and hooks afterwards, since a hook may change the tree.
void Node::RefreshActivity() {
  std::vector<Handle<Component>> affected;
  MarkActivity(affected);
  for (const Handle<Component>& component : affected) component->SyncRunning();
}

void Node::MarkActivity(std::vector<Handle<Component>>& affected) {
  const bool active = activeSelf_ && parent_ && parent_->activeInHierarchy_;
  // Nodes below depend on this flag, so if it stays the same, so do theirs. Hiding a parent
  // therefore stops at a child that was already switched off.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) affected.emplace_back(component.get());
  for (const auto& child : children_) child->MarkActivity(affected);
}

}  // namespace millrace
