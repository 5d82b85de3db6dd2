#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/names.h"
#include "engine/core/task.h"

namespace millrace {

class Component;
class Fields;
class Node;
enum class Keep;

// A component class at run time: its name in templates, and how to make one.
struct ComponentType {
  std::string_view name;
  std::unique_ptr<Component> (*create)();
};

template <class T>
inline constexpr ComponentType kComponentType{
    TypeName<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};

// A piece of behaviour or data on a node. A component *runs* while it is enabled and its node is
// active in the hierarchy. Constructors stay trivial, because templates keep sleeping components
// that never wake; work begins in Awake. A throw from a hook is logged and ends only that call.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;

  Node& GetNode() const { return *node_; }
  const ComponentType& Type() const { return *type_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsRunning() const { return running_; }

  // Removes it from its node at the end of the frame.
  void Destroy();

  // Starts a task that ends when the node is hidden or this component destroyed.
  TaskHandle StartTask(Task task);
  void StopAllTasks() { StopTasksOf(this); }

  // Lists the fields that a template can set and that a clone copies:
  //   void Describe(Fields& field) override { field("speed", speed); }
  virtual void Describe(Fields&) {}

 protected:
  // As soon as it is in the scene, active or not. In a new tree children wake before parents.
  virtual void Awake() {}
  // Each time it begins and ceases to run.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before its first Update.
  virtual void Start() {}
  // Its own node has just been given another parent.
  virtual void OnParentChanged(Keep) {}
  // Only after Awake; the node's whole tree is still there.
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Scene;

  enum Phase : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

  // The per-frame hooks. These defaults take the component off the hook's list, so one that does
  // not override them costs nothing per frame.
  virtual void FixedUpdate() { wantsPhase_[kFixedUpdate] = false; }
  virtual void Update() { wantsPhase_[kUpdate] = false; }
  virtual void LateUpdate() { wantsPhase_[kLateUpdate] = false; }

  void Call(void (Component::*hook)());
  void Wake();
  void SyncRunning();
  void Retire();

  Node* node_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool hasStartedTasks_ = false;
  bool wantsPhase_[kPhaseCount] = {true, true, true};
  bool listedInPhase_[kPhaseCount] = {};
};

// Null when no such class has been registered.
const ComponentType* FindComponentType(std::string_view name);
void AddComponentType(const ComponentType& type);

// Makes a component class known to templates. One line in the class's .cpp file:
//   const RegisterComponent<Spinner> kSpinner;
template <class T>
struct RegisterComponent {
  RegisterComponent() { AddComponentType(kComponentType<T>); }
};

}  // namespace millrace
