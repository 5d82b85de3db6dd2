#pragma once

#include <optional>

#include "devtools/performance/group_pages.h"
#include "devtools/performance/plus_button.h"
#include "devtools/performance/quality_page.h"
#include "devtools/performance/shader_page.h"

namespace millrace {

// A panel for finding out on a device what makes frames slow: it tells the render settings, hides
// the world shader by shader, and has a page of cheats. Its controls come with its scene.
class PerformanceTestingWindow : public Component {
 public:
  // Hides or shows all but its own button.
  void Switch();
  // Lists what that shader's row has hidden, by object and by material.
  void OnShaderBtnClick(std::string_view shaderName);
  void OnFreshShader();
  // Shows or hides all that those two lists hold.
  void controlAll(bool open);

 private:
  void Start() override;

  Handle<Node> root_;
  bool isClose_ = true;  // Its button would close it.
  std::optional<PerformanceTesting_Quility> qualityPage_;
  std::optional<PerformanceTesting_Shader> shaderPage_;
  std::optional<PerformanceTesting_Material> materialPage_;
  std::optional<PerformanceTesting_ObjName> objectPage_;
  std::optional<PlusButton> cheatPage_;
};

}  // namespace millrace
