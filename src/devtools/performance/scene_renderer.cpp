/*
 * Lists the models and mesh filters of the top scene, and switches them on or off or tests them
 * against the main camera. FindAll walks the nodes and has Describe turn each component into a
 * record with a shader and a material name. A record keeps a handle to its component, so it may
 * outlive it.
 */
#include "devtools/performance/scene_renderer.h"

#include "engine/render/custom/mesh_filter.h"
#include "engine/render/model.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace millrace {
namespace {

SceneRenderer Describe(Model& model) {
  const auto& mesh = model.GetMesh();
  if (!mesh || mesh->Sections().empty()) return {&model, {}, {}};
  // Only the last section is looked at, and unlit or billboard models count as "Sprite" whatever
  // their sections say.
  const std::string variant =
      model.unlit || model.billboard ? "Sprite" : EnumName(mesh->Sections().back().material);
  return {&model, "World/" + variant, model.Path().empty() ? "(inline parts)" : model.Path()};
}

SceneRenderer Describe(MeshFilter& filter) {
  if (!filter.material) return {&filter, {}, {}};
  return {&filter, filter.material->path, filter.material->path};
}

Bounds WorldBoundsOf(const Component& component) {
  if (const auto* model = dynamic_cast<const Model*>(&component)) return model->WorldBounds();
  // The cast to a reference throws std::bad_cast for any other type, so a new kind of renderer
  // needs its own branch here as well as in FindAll.
  return dynamic_cast<const MeshFilter&>(component).WorldBounds();
}

}  // namespace

SceneRenderers SceneRenderer::FindAll(bool includeInactive) {
  SceneRenderers found;
  Scene::Top().Walk([&](const Node& node) {
    if (!includeInactive && !node.ActiveInHierarchy()) return;
    // A node that carries both gives two records, the model first.
    if (const auto model = node.Get<Model>()) found.push_back(Describe(*model));
    if (const auto filter = node.Get<MeshFilter>()) found.push_back(Describe(*filter));
  });
  return found;
}

void SceneRenderer::SetVisible(bool visible) const {
  if (component) component->SetEnabled(visible);
}

// Tests the bounds only. A component that SetVisible has switched off still counts as in view
// while its node is active.
bool SceneRenderer::IsInMainView() const {
  const Handle<Camera> camera = Camera::Main();
  return component && camera && component->GetNode().ActiveInHierarchy() &&
         camera->GetFrustum().Intersects(WorldBoundsOf(*component));
}

void SetVisible(const SceneRenderers& renderers, bool visible) {
  for (const SceneRenderer& renderer : renderers) renderer.SetVisible(visible);
}

}  // namespace millrace
