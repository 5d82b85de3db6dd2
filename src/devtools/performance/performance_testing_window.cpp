/*
 * Builds the pages of the panel and passes events between them. A press on a shader's row fetches
 * the renderers held there and lists them on both group pages.
 */
#include "devtools/performance/performance_testing_window.h"

#include "engine/core/host.h"
#include "engine/ui/canvas.h"

namespace millrace {
namespace {

constexpr float kDesignWidth = 750;

}  // namespace

const RegisterComponent<PerformanceTestingWindow> kPerformanceTestingWindow;

void PerformanceTestingWindow::Start() {
  const Node& panel = GetNode();
  root_ = panel.Require("Root");
  // Without the root no button is bound and no page exists.
  if (!root_) return;
  BindButton(panel, "Close", this, &PerformanceTestingWindow::Switch);
  // The callbacks of this window use these two pages, so they exist before the shader page, which
  // receives the window.
  materialPage_.emplace(panel);
  objectPage_.emplace(panel);
  shaderPage_.emplace(*this);
  qualityPage_.emplace(*root_);
  cheatPage_.emplace(*root_);
  if (const auto scaler = panel.Require<CanvasScaler>()) {
    // A screen 1500 wide gives a scale of 2.
    scaler->scaleFactor = Host::Get().screenSize.x / kDesignWidth;
  }
}

void PerformanceTestingWindow::Switch() {
  isClose_ = !isClose_;
  // Only the root is switched, and the pages keep their state meanwhile.
  root_->SetActive(isClose_);
}

void PerformanceTestingWindow::OnShaderBtnClick(std::string_view shaderName) {
  const SceneRenderers held = shaderPage_->GetRenderersByShaderName(shaderName);
  objectPage_->CheckNeedOpen(held);
  materialPage_->CheckNeedOpen(held);
}

void PerformanceTestingWindow::OnFreshShader() {
  materialPage_->Hide();
  objectPage_->Hide();
}

void PerformanceTestingWindow::controlAll(bool open) {
  materialPage_->SetAllOpen(open);
  objectPage_->SetAllOpen(open);
}

}  // namespace millrace
