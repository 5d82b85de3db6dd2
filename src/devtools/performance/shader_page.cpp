/*
 * Lists the distinct shader names of the scene, one row each, and lets a row hide and bring back
 * the renderers that use its shader. The page owns the pool of rows and the search mode; each row
 * owns the list of what it has hidden. A press on a row searches the scene, disables the matches
 * and tells the window, while Refresh empties the pool and builds it again from a new search.
 */
#include "devtools/performance/shader_page.h"

#include "devtools/performance/performance_testing_window.h"
#include "ui/widgets/controls.h"

namespace millrace {

void ShaderButtonCTR::Show(std::string shaderName) {
  shaderName_ = std::move(shaderName);
  PanelRow::Show(shaderName_, true);
}

void ShaderButtonCTR::Hide() {
  // Without this the renderers would stay disabled with no row left to bring them back.
  Release();
  PanelRow::Hide();
}

void ShaderButtonCTR::AllSwitch() {
  // An empty list doubles as the state "nothing hidden". When the search matches nothing the list
  // stays empty, the row stays green, and the next press searches again.
  if (renderers_.empty()) {
    renderers_ = page_.Search();
    std::erase_if(renderers_, [this](const SceneRenderer& renderer) {
      // Renderers that are already disabled are left out, so that Release doesn't enable what this
      // row never switched off.
      return renderer.shader != shaderName_ || !renderer.component->Enabled();
    });
    SetVisible(renderers_, false);
    // Puts the button for all rows back to "OpenAll", now that there is something to show again.
    page_.RefreshAllButton();
  } else {
    Release();
  }
  SetGreen(renderers_.empty());
  page_.window_.OnShaderBtnClick(shaderName_);
}

PerformanceTesting_Shader::PerformanceTesting_Shader(PerformanceTestingWindow& window)
    : window_(window), rows_(window.GetNode().Require("Root/Shader/Viewport/Content")) {
  using Page = PerformanceTesting_Shader;
  const Node& panel = window.GetNode();
  BindButton(panel, "Root/Shader/RefreshShader", this, &Page::Refresh);
  toggle_ = BindButton(panel, "Root/Shader/Togger", this, &Page::ToggleSearch);
  allButton_ = BindButton(panel, "Root/Shader/AllHiddenOrAllOpen", this, &Page::PressAllButton);
  allText_ = panel.Require<Text>("Root/Shader/AllHiddenOrAllOpen/Text");
  SetSignal(toggle_, justEffetCanSeeRender_);
  // There are no rows yet, so this hides the button until a Refresh finds some, and turns
  // isOpenAll_ from false to true.
  RefreshAllButton();
}

SceneRenderers PerformanceTesting_Shader::GetRenderersByShaderName(std::string_view name) const {
  for (const auto& row : rows_.InUse()) {
    if (row->ShaderName() == name) return row->Renderers();
  }
  return {};
}

void PerformanceTesting_Shader::Refresh() {
  // First, so that a shader that its row has hidden is listed again.
  rows_.Resize(0, *this);

  std::vector<std::string> names;
  for (const SceneRenderer& renderer : Search()) {
    if (renderer.shader && !renderer.component->Enabled()) continue;
    const std::string name = renderer.shader.value_or(std::string(RenderNoMat));
    // Keeps the order in which the names are first met: shaders A, B, A give the rows A, B.
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
  }
  rows_.Resize(names.size(), *this);
  for (std::size_t i = 0; i < names.size(); ++i) rows_.InUse()[i]->Show(names[i]);
  window_.OnFreshShader();
  RefreshAllButton();
}

// Changes the mode for later searches only; the rows in place stay until Refresh.
void PerformanceTesting_Shader::ToggleSearch() {
  justEffetCanSeeRender_ = !justEffetCanSeeRender_;
  SetSignal(toggle_, justEffetCanSeeRender_);
}

void PerformanceTesting_Shader::RefreshAllButton() {
  SetShown(allButton_, !rows_.InUse().empty());
  SetOpenAll(true);
}

void PerformanceTesting_Shader::PressAllButton() {
  // The window gets the state that the label offered, and only then does it flip: a press on
  // "OpenAll" passes true and leaves "HiddenAll".
  window_.controlAll(isOpenAll_);
  SetOpenAll(!isOpenAll_);
}

void PerformanceTesting_Shader::SetOpenAll(bool open) {
  isOpenAll_ = open;
  SetLabel(allText_, open ? "OpenAll" : "HiddenAll");
}

}  // namespace millrace
