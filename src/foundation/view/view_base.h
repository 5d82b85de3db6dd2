#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/node.h"

namespace millrace {

class ViewBase;
struct TransData;

// An optional ability that is plugged into a view when the view is made.
class IViewFeature {
 public:
  virtual ~IViewFeature() = default;
  virtual void Init(ViewBase& owner) = 0;
};

// Base of the plain objects that each drive one node of the world: a tree, a log, the house, a
// worker. The view does not own its node, and is ticked by its owner, not by the scene.
class ViewBase : public Tracked {
 public:
  using Features = std::vector<std::unique_ptr<IViewFeature>>;

  // Of several features of one class only the first is kept.
  explicit ViewBase(Node* itemGO, Features features = {});
  ViewBase(const ViewBase&) = delete;

  virtual void ClearData() = 0;

  // Exactly that class.
  bool HasFeature(const std::type_info& type) const;
  // The first that is a T; null when there is none.
  template <class T>
  T* GetFeature() const {
    for (const auto& feature : features_) {
      if (auto* match = dynamic_cast<T*>(feature.get())) return match;
    }
    return nullptr;
  }

  // Takes the position and the rotation, not the scale.
  void CopyTransData(const TransData& data);

  // The same node twice: as the object that is shown and hidden, and as the pose that is moved.
  const Handle<Node> ItemGO;
  const Handle<Node> Trans;

 private:
  Features features_;
};

}  // namespace millrace
