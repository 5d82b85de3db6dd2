#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace millrace {

// What stays the same when a node gets a new parent.
enum class Keep { WorldPose, LocalPose };

// One object of the scene: a name, a pose under its parent, components, and ordered children.
// Its parent owns it; everyone else holds a Handle<Node>.
class Node final : public Tracked {
 public:
  // A node outside the scene, whose components sleep: the stuff that templates are made of.
  explicit Node(std::string name) : name_(std::move(name)) {}
  Node(const Node&) = delete;

  // A new empty node; with no parent it is a root of the scene.
  static Handle<Node> Create(std::string name, Node* parent = nullptr);
  // A copy of `source` (a template or a live node) and all below it, named "<name>(Clone)", with
  // the source's local pose. Components get their described fields only. Empty for a null source.
  static Handle<Node> Instantiate(const Node* source, Node* parent = nullptr);
  // The same, placed at a world pose before its components wake.
  static Handle<Node> Instantiate(const Node* source, Vec3 position, Quat rotation,
                                  Node* parent = nullptr);
  // At the end of the frame, with all below it. A second call is harmless.
  void Destroy();
  bool IsDoomed() const { return doomed_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from its root down to it, joined with '/'.
  std::string Path() const;
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer) { layer_ = layer; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // --- Activity ---
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // --- Hierarchy ---
  // Empty for a root.
  Handle<Node> Parent() const;
  // It becomes the last child; null makes it a root. A parent below it is refused and logged.
  void SetParent(Node* parent, Keep keep = Keep::WorldPose);
  // True for the node itself too.
  bool IsUnder(const Node* ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Empty for an index out of range.
  Handle<Node> Child(int index) const;
  // A copy, so the loop may move or add children.
  std::vector<Handle<Node>> Children() const;
  // No copy: for loops that leave the tree as it is.
  const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children_; }
  int SiblingIndex() const;
  // The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // The node at a path such as "Root/BG/btnOK", active or not; ".." is the parent and the empty
  // path this node. Empty when there is none.
  Handle<Node> Find(std::string_view path) const;
  // The same, but a miss is logged as an error.
  Handle<Node> Require(std::string_view path) const;

  // Calls visit(Node&) for this node and all below it, parents first.
  template <class F>
  void Walk(F&& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit);
  }

  // --- Pose ---
  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalEuler() const { return ToEuler(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  // The product of the scales down to it; exact unless a rotation lies below an uneven scale.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPose(Vec3 position, Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 TransformPoint(Vec3 local) const { return millrace::TransformPoint(WorldMatrix(), local); }
  // An axis that is scaled to nothing gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

  const Mat4& WorldMatrix() const {
    if (poseStale_) UpdateWorldPose();
    return worldMatrix_;
  }
  // Changes whenever the world pose may have: lets a system keep what it derived from the pose.
  std::uint32_t PoseVersion() const {
    if (poseStale_) UpdateWorldPose();
    return poseVersion_;
  }

  // --- Components ---
  // In the scene it wakes before this returns.
  template <class T>
  Handle<T> Add() {
    return static_cast<T*>(&Add(kComponentType<T>));
  }
  Component& Add(const ComponentType& type);
  // The first that is a T; empty when there is none.
  template <class T>
  Handle<T> Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  Handle<T> GetOrAdd() {
    const Handle<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  // The T on the node at `path`; empty when either is missing.
  template <class T>
  Handle<T> Find(std::string_view path) const {
    const Handle<Node> node = Find(path);
    return node ? node->Get<T>() : nullptr;
  }
  // The same, but a miss is logged as an error.
  template <class T>
  Handle<T> Require(std::string_view path = {}) const {
    const Handle<T> found = Find<T>(path);
    if (!found) LogMissing(path, TypeName<T>());
    return found;
  }
  // These three begin with this node and include hidden ones.
  template <class T>
  Handle<T> GetInChildren() const {
    Handle<T> found = Get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) {
      found = children_[i]->GetInChildren<T>();
    }
    return found;
  }
  template <class T>
  std::vector<Handle<T>> GetAllInChildren() {
    std::vector<Handle<T>> found;
    Walk([&](Node& node) {
      for (const auto& component : node.components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    });
    return found;
  }
  template <class T>
  Handle<T> GetInParents() const {
    const Handle<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;

  std::unique_ptr<Node> CloneAsleep() const;
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void EnterScene();
  void WakeTree();
  void RefreshActivity();
  void MarkActivity(std::vector<Handle<Component>>& affected);
  void MarkPoseStale();
  void UpdateWorldPose() const;
  void LogMissing(std::string_view path, std::string_view what) const;

  std::string name_;
  std::string tag_;
  Layer layer_ = Layer::Default;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool inScene_ = false;
  bool doomed_ = false;

  Vec3 localPosition_ = kZero;
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_ = kOne;
  // A stale node has only stale nodes below it.
  mutable bool poseStale_ = true;
  mutable std::uint32_t poseVersion_ = 0;
  mutable Quat worldRotation_ = kNoRotation;
  mutable Mat4 worldMatrix_{1};

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace millrace
