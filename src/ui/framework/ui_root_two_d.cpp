#include "ui/framework/ui_root_two_d.h"

#include "engine/core/host.h"
#include "engine/resources/fields.h"
#include "engine/ui/canvas.h"

namespace millrace {
namespace {

// Leaves room between the canvases for those of others.
constexpr int kSortOrderStep = 10;

}  // namespace

const RegisterComponent<UIRootTwoD> kUIRootTwoD;

void UIRootTwoD::Describe(Fields& field) { field("MaxRate", MaxRate); }

void UIRootTwoD::Awake() {
  SingletonMonoBehavior::Awake();
  // The platform never runs faster than its display.
  Host::Get().targetFrameRate = MaxRate;
}

Node& UIRootTwoD::CanvasOf(WindowType type) {
  const std::string name = EnumName(type) + "Panel";
  if (const Handle<Node> authored = GetNode().Find(name)) return *authored;
  const Handle<Node> panel = Node::Create(name, &GetNode());
  panel->SetLayer(Layer::UI);
  panel->Add<Canvas>()->sortOrder = kSortOrderStep * static_cast<int>(type);
  return *panel;
}

void UIRootTwoD::SortWindow(Node& window, WindowType type) {
  window.SetParent(&CanvasOf(type), Keep::LocalPose);
}

Camera& UIRootTwoD::UICamera() { return Canvas::UiCamera(); }

}  // namespace millrace
