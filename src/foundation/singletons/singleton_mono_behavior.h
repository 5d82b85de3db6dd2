#pragma once

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace millrace {

// Base of a manager that has to be a component. A second one removes itself and its node when it
// wakes, unless the class overrides Awake without calling this one.
template <class T>
class SingletonMonoBehavior : public Component {
 public:
  // The first active T of the scene; empty when there is none.
  static Handle<T> Existing() {
    Handle<T>& instance = Global<Slot>().instance;
    if (!instance) instance = FirstActive();
    return instance;
  }
  // The same, or else a new one on a new node named after the class.
  static T& Instance() {
    if (const Handle<T> existing = Existing()) return *existing;
    return *Node::Create(std::string(TypeName<T>()))->template Add<T>();
  }

 protected:
  void Awake() override {
    if (!GetNode().ActiveInHierarchy() || &Instance() == this) return;
    Destroy();
    GetNode().Destroy();
    Log::Warning("has instance destory {}", TypeName<T>());
  }

 private:
  struct Slot {
    Handle<T> instance;
  };

  static Handle<T> FirstActive() {
    for (const Handle<T>& found : Scene::Top().GetAllInChildren<T>()) {
      if (found->GetNode().ActiveInHierarchy()) return found;
    }
    return nullptr;
  }
};

}  // namespace millrace
