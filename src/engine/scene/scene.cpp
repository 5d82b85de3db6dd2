/*
 * Fills the scene from templates and runs component hooks in phases. Enlist queues a component for
 * Start and for the phases it wants, RunPhase calls those queued and drops the ones that have
 * stopped, and DestroyDoomed works off what was doomed meanwhile. A handle in these queues may
 * have lost its object by the time it is reached, so the frame steps test it first.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/resources/template.h"

namespace millrace {

Scene::Scene() {
  top_.inScene_ = true;
  top_.activeInHierarchy_ = true;
}

bool Scene::Load(std::string_view name) {
  const Node* source = LoadTemplate("Scenes/" + std::string(name));
  if (!source) return false;
  // All roots are there before the first one wakes, so that they can find each other.
  std::vector<Handle<Node>> roots;
  for (const auto& root : source->children_) roots.emplace_back(&Top().Adopt(root->CloneAsleep()));
  for (const Handle<Node>& root : roots) root->EnterScene();
  return true;
}

void Scene::Enlist(Component& component) {
  if (!component.started_) unstarted_.emplace_back(&component);
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    // The exchange sets the flag and tells whether it was set before, so a component enlisted
    // again keeps its one entry and is not called twice.
    if (component.wantsPhase_[phase] && !std::exchange(component.listedInPhase_[phase], true)) {
      phases_[phase].emplace_back(&component);
    }
  }
}

void Scene::RunPhase(Component::Phase phase, void (Component::*hook)()) {
  auto& listed = phases_[phase];
  // A hook may enlist components and so grow the list, which would invalidate iterators. An index
  // also reaches the newcomers in this pass.
  for (std::size_t i = 0; i < listed.size(); ++i) {
    Component* component = listed[i];
    if (component && component->running_ && component->started_) component->Call(hook);
  }
  std::erase_if(listed, [phase](Component* component) {
    if (!component) return true;
    // The flag falls together with the entry, or Enlist would take the component for listed and
    // skip it.
    component->listedInPhase_[phase] = component->running_ && component->wantsPhase_[phase];
    return !component->listedInPhase_[phase];
  });
}

void Scene::RunFixedUpdates() { RunPhase(Component::kFixedUpdate, &Component::FixedUpdate); }

void Scene::RunStartsAndUpdates() {
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i];
    // Set before the call, so a component queued twice starts once. One that is not running leaves
    // the queue unstarted, and Enlist queues it anew.
    if (component && component->running_ && !std::exchange(component->started_, true)) {
      component->Call(&Component::Start);
    }
  }
  unstarted_.clear();
  RunPhase(Component::kUpdate, &Component::Update);
}

void Scene::RunLateUpdates() { RunPhase(Component::kLateUpdate, &Component::LateUpdate); }

void Scene::DestroyDoomed() {
  // OnDestroy may doom more.
  while (!doomedComponents_.empty() || !doomedNodes_.empty()) {
    for (const Handle<Component>& component : std::exchange(doomedComponents_, {})) {
      if (!component) continue;
      component->Retire();
      std::erase_if(component->node_->components_, [doomed = component.Get()](const auto& owned) {
        return owned.get() == doomed;
      });
    }
    for (const Handle<Node>& node : std::exchange(doomedNodes_, {})) {
      if (!node) continue;
      node->SetActive(false);
      for (const Handle<Component>& component : node->GetAllInChildren<Component>()) {
        // The list was made before the first Retire, and a hook may since have moved a node out of
        // the doomed tree.
        if (component->node_->IsUnder(node)) component->Retire();
      }
      node->Detach();
    }
  }
}

template <class F>
void Scene::NotifyRunning(F notify) {
  for (const Handle<Component>& component : top_.GetAllInChildren<Component>()) {
    if (component->running_) CatchAndLog(component->Type().name, [&] { notify(*component); });
  }
}

void Scene::NotifyFocus(bool focused) {
  NotifyRunning([focused](Component& component) { component.OnApplicationFocus(focused); });
  // A second pass, so the focus hooks have all run before the first pause hook.
  NotifyRunning([focused](Component& component) { component.OnApplicationPause(!focused); });
}

void Scene::NotifyQuit() {
  NotifyRunning([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::Clear() {
  // Hooks run by the destruction may add new roots, hence the loop.
  while (top_.ChildCount() > 0) {
    for (const Handle<Node>& root : top_.Children()) root->Destroy();
    DestroyDoomed();
  }
}

}  // namespace millrace
