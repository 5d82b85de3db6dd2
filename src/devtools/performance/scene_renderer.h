#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

// A Model or a MeshFilter as the performance panel lists it. A model's shader is the costliest
// variant of the world's shader that it needs, and its material is its model file.
struct SceneRenderer {
  // In the order of the scene.
  static std::vector<SceneRenderer> FindAll(bool includeInactive);

  // These two do nothing, and give false, once the component is gone.
  void SetVisible(bool visible) const;
  bool IsInMainView() const;

  Handle<Component> component;
  std::optional<std::string> shader;  // Nothing when it has no material.
  std::string material;
};

using SceneRenderers = std::vector<SceneRenderer>;

void SetVisible(const SceneRenderers& renderers, bool visible);

}  // namespace millrace
