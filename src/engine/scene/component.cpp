/*
 * Keeps the component types by name and moves each component through its life. Wake runs Awake
 * once, SyncRunning compares the state that should hold with running_ and calls OnEnable or
 * OnDisable on a change, and Retire undoes both.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace millrace {
namespace {

// Filled before main and never changed afterwards, so it is no Global.
std::map<std::string_view, const ComponentType*>& Registry() {
  // Built on first use, so registrations from other files work in whatever order their statics are
  // initialized.
  static std::map<std::string_view, const ComponentType*> types;
  return types;
}

}  // namespace

const ComponentType* FindComponentType(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

// Keeps a pointer and a view of the name, so the type must outlive the registry. A repeated name
// replaces the earlier type.
void AddComponentType(const ComponentType& type) { Registry()[type.name] = &type; }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SyncRunning();
}

void Component::Destroy() { Scene::Get().doomedComponents_.push_back(this); }

TaskHandle Component::StartTask(Task task) {
  hasStartedTasks_ = true;
  return millrace::StartTask(std::move(task), this);
}

void Component::Call(void (Component::*hook)()) {
  CatchAndLog(type_->name, [&] { (this->*hook)(); });
}

void Component::Wake() {
  // The flag is set before the hook, so a component added and woken during a tree's waking is not
  // woken twice.
  if (std::exchange(awake_, true)) return;
  Call(&Component::Awake);
}

void Component::SyncRunning() {
  // Tasks end when the node is hidden, but go on when only the component is disabled.
  if (!node_->ActiveInHierarchy() && std::exchange(hasStartedTasks_, false)) StopAllTasks();
  const bool shouldRun = awake_ && enabled_ && node_->ActiveInHierarchy();
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  if (running_) Scene::Get().Enlist(*this);
  Call(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
  // With awake_ cleared, SyncRunning finds that it should not run, so OnDisable comes before
  // OnDestroy. One that never woke gets neither.
  if (!std::exchange(awake_, false)) return;
  SyncRunning();
  Call(&Component::OnDestroy);
}

}  // namespace millrace
