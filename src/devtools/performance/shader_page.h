#pragma once

#include "devtools/performance/panel_controls.h"
#include "devtools/performance/scene_renderer.h"

namespace millrace {

class PerformanceTesting_Shader;
class PerformanceTestingWindow;
class Text;

// The row of one shader. A press hides all that is drawn with it, and the next shows it again.
class ShaderButtonCTR : public PanelRow {
 public:
  ShaderButtonCTR(Node& node, PerformanceTesting_Shader& page) : PanelRow(node), page_(page) {}

  void Show(std::string shaderName);
  // Also shows again what it has hidden.
  void Hide() override;
  void AllSwitch();

  const std::string& ShaderName() const { return shaderName_; }
  // Those that it has hidden.
  const SceneRenderers& Renderers() const { return renderers_; }

 private:
  void OnClick() override { AllSwitch(); }
  void Release() { SetVisible(std::exchange(renderers_, {}), true); }

  PerformanceTesting_Shader& page_;
  std::string shaderName_;
  SceneRenderers renderers_;
};

// The page of the performance panel that lists the shaders in use.
class PerformanceTesting_Shader : public Tracked {
 public:
  static constexpr std::string_view RenderNoMat = "None ShareMaterial In render";

  explicit PerformanceTesting_Shader(PerformanceTestingWindow& window);

  // Those that the shader's row has hidden; none when there is no such row.
  SceneRenderers GetRenderersByShaderName(std::string_view name) const;

 private:
  friend class ShaderButtonCTR;

  SceneRenderers Search() const { return SceneRenderer::FindAll(justEffetCanSeeRender_); }
  void Refresh();
  void ToggleSearch();
  void RefreshAllButton();
  void PressAllButton();
  void SetOpenAll(bool open);

  PerformanceTestingWindow& window_;
  RowPool<ShaderButtonCTR> rows_;
  Handle<Image> toggle_;
  Handle<Image> allButton_;
  Handle<Text> allText_;
  bool justEffetCanSeeRender_ = true;  // The search takes in hidden nodes.
  bool isOpenAll_ = false;
};

}  // namespace millrace
