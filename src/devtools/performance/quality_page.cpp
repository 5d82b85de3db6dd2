/*
 * Fills eleven text labels with facts about the renderer and the device, and colours the opening
 * button by whether a costly setting is on. Quility does the work: it reads GraphicsInfo and the
 * host's screen size afresh on each call and returns the cost verdict, from which its callers set
 * the button. The constructor and each opening of the layer call it, so labels and colour keep
 * their values until the layer is opened again.
 */
#include "devtools/performance/quality_page.h"

#include "engine/core/format.h"
#include "engine/core/host.h"
#include "engine/render/graphics_info.h"
#include "ui/widgets/controls.h"

namespace millrace {
namespace {

// What the renderer is like on every device: it is written for OpenGL ES 3.0, lights vertices and
// not pixels, and samples its textures at full size and without anisotropy.
constexpr int kAnisotropy = 0;
constexpr int kPixelLights = 0;
constexpr int kTextureLimit = 0;
constexpr int kShaderLevel = 300;

// The spelling must match the child nodes of the layer, which SetLine and SetCostLine look up by
// this name.
std::string LabelName(int index) { return Format("Lable_{0}", index); }

}  // namespace

PerformanceTesting_Quility::PerformanceTesting_Quility(const Node& root)
    : openImage_(
          BindButton(root, "Quality/OpenSetting", this, &PerformanceTesting_Quility::ToggleLayer)),
      layer_(root.Require("Quality/Layer")) {
  layer_->SetActive(false);
  // Fills the labels of the hidden layer too, so that the button has its colour before anyone
  // opens the page.
  SetSignal(openImage_, !Quility());
}

void PerformanceTesting_Quility::ToggleLayer() {
  const bool open = !layer_->ActiveSelf();
  if (open) SetSignal(openImage_, !Quility());
  layer_->SetActive(open);
}

bool PerformanceTesting_Quility::Quility() {
  const GraphicsInfo& graphics = GraphicsInfo::Get();
  const Vec2 screen = Host::Get().screenSize;
  // An empty version string is taken to mean that nothing draws: instancing then reads False and
  // the shader level 0.
  const bool draws = !graphics.version.empty();

  SetLine(0, Format("{0}x{1}", screen.x, screen.y));
  bool costly = SetCostLine(1, "抗锯齿：{0}", graphics.samples);
  // `|=` evaluates its right side even when costly is already true. With `||` the first costly
  // setting would leave the later labels unwritten.
  costly |= SetCostLine(2, "阴影：{0}", graphics.shadowMapSize);
  costly |= SetCostLine(3, "各向异性过滤：{0}", kAnisotropy);
  costly |= SetCostLine(4, "像素光数量：{0}", kPixelLights);
  SetLine(5, "贴图分辨率：" + TextureLimitName(kTextureLimit));
  SetLine(6, Format("渲染：{0}", graphics.device));
  SetLine(7, Format("supportsComputeShaders:{0}", graphics.computeShaders ? "True" : "False"));
  SetLine(8, Format("supportsInstancing:{0}", draws ? "True" : "False"));
  SetLine(9, Format("graphicsShaderLevel:{0}", draws ? kShaderLevel : 0));
  SetLine(10, "graphicsDeviceVersion：" + graphics.version);
  return costly;
}

// A limit of 0 gives "Full" and 2 gives "Low"; 3 and above, and negative ones, give "So Low".
std::string PerformanceTesting_Quility::TextureLimitName(int limit) {
  constexpr const char* kNames[] = {"Full", "Half", "Low"};
  return limit >= 0 && limit < std::ssize(kNames) ? kNames[limit] : "So Low";
}

void PerformanceTesting_Quility::SetLine(int index, std::string text) {
  SetLabel(layer_->Require<Text>(LabelName(index) + "/Text"), std::move(text));
}

bool PerformanceTesting_Quility::SetCostLine(int index, std::string_view format, int value) {
  SetLine(index, Format(format, value));
  // The signal image sits on the label node itself, its text on the child "Text". With 4 samples
  // the line shows 4, the signal is set to false, and the caller gets true.
  SetSignal(layer_->Find<Image>(LabelName(index)), value == 0);
  return value != 0;
}

}  // namespace millrace
