/*
 * Puts a tinted canvas above the others for as long as the object lives, with a Dimmer on a node
 * that covers exactly the safe area.
 */
#include "play/driver/unsafe_area_shade.h"

#include <limits>

#include "engine/core/host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/dimmer.h"

namespace millrace::play {

UnsafeAreaShade::UnsafeAreaShade() {
  const Host& host = Host::Get();
  if (host.safeArea.Size() == host.screenSize) return;
  canvas_ = Node::Create("UnsafeAreaShade");
  canvas_->SetLayer(Layer::UI);
  canvas_->Add<Canvas>()->sortOrder = std::numeric_limits<int>::max();

  const Handle<Node> hole = Node::Create("SafeArea", canvas_);
  // Anchors are fractions of the screen: with a height of 960, edges at 240 and 720 become 0.25
  // and 0.75.
  RectTransform::Of(*hole).SetAnchors(host.safeArea.min / host.screenSize,
                                      host.safeArea.max / host.screenSize);
  RectTransform::Of(*hole).SetOffsets(Vec2(0), Vec2(0));
  const Handle<Dimmer> shade = hole->Add<Dimmer>();
  shade->color = {1, 0, 0.3f, 0.45f};
  shade->radius = shade->softness = 0;
}

UnsafeAreaShade::~UnsafeAreaShade() {
  if (!canvas_) return;
  canvas_->SetActive(false);
  canvas_->Destroy();
}

}  // namespace millrace::play
