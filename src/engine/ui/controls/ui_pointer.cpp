/*
 * Finds what lies under the pointer and turns its changes into hover, press, drag, click and
 * wheel. Dispatch casts a ray into each canvas, front to back, and gives the first hit to the
 * steps, which climb from it to the nearest running target or scroll area. A press remembers both
 * until it is decided: enough vertical movement hands it to the area and releases the target
 * without a click, otherwise Release may raise the click. LetGo ends a press in both cases, so
 * onRelease comes before onClick.
 */
#include "engine/ui/controls/ui_pointer.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/controls/pointer_target.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/graphics/graphic.h"

namespace millrace {
namespace {

constexpr float kDragThreshold = 14;  // Canvas units.

// The nearest running T on or above the node.
template <class T>
Handle<T> Receiver(Handle<Node> node) {
  for (; node; node = node->Parent()) {
    if (const Handle<T> found = node->Get<T>(); found && found->IsRunning()) return found;
  }
  return nullptr;
}

// Walks the tree of one canvas and adds hits children first, later siblings before earlier ones,
// so what is drawn last comes first in the list.
class Raycast {
 public:
  Raycast(Canvas& canvas, Ray ray, std::vector<UiHit>& hits)
      : canvas_(canvas), ray_(ray), hits_(hits) {}

  // In the reverse of the order of drawing.
  void Visit(Node& node, bool graphicsCount) {
    // This also stops at a canvas further down, which RaycastAll visits in its own turn while it
    // runs.
    if (!canvas_.Owns(node)) return;
    if (const auto group = node.Get<CanvasGroup>(); group && !group->blocksRaycasts) return;
    const Handle<RectTransform> rect = node.Get<RectTransform>();
    const std::optional<Vec2> point = rect ? rect->RayToLocal(ray_) : std::nullopt;
    const Handle<PointerTarget> target = node.Get<PointerTarget>();
    const bool isTarget = target && target->IsRunning();
    // The parameter is a copy, so a target makes graphics count on its node and below, but not on
    // its siblings.
    graphicsCount |= isTarget;

    const bool inside = point && rect->LocalRect().Contains(*point);
    // Children may stick out of their parent, so a miss ends the walk down only at a mask.
    if (inside || !node.Get<RectMask>()) {
      for (const auto& child : node.OwnedChildren() | std::views::reverse) {
        Visit(*child, graphicsCount);
      }
    }
    if (!point) return;
    // A target is tested with its reach, even outside the rectangle. A scroll area is hit on its
    // bare ground too, so that a drag can begin between its cells.
    if ((isTarget && target->Covers(*point)) || (inside && node.Get<ScrollArea>()) ||
        (graphicsCount && GraphicCovers(node, *point))) {
      hits_.push_back({&node, &canvas_});
    }
  }

 private:
  static bool GraphicCovers(const Node& node, Vec2 point) {
    return std::ranges::any_of(node.Components(), [point](const auto& component) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      return graphic && graphic->IsRunning() && graphic->raycastTarget && graphic->Covers(point);
    });
  }

  Canvas& canvas_;
  Ray ray_;
  std::vector<UiHit>& hits_;
};

void Raise(const PointerTarget* target, Event<> PointerTarget::*event) {
  if (!target || !target->interactable) return;
  CatchAndLog(target->GetNode().Name(), [&] { (target->*event)(); });
}

}  // namespace

std::vector<UiHit> UiPointer::RaycastAll(Vec2 screen) {
  std::vector<UiHit> hits;
  const std::vector<Canvas*> canvases = Canvas::BackToFront();
  for (Canvas* canvas : canvases | std::views::reverse) {
    if (const Handle<Camera> camera = canvas->GetCamera()) {
      Raycast(*canvas, camera->ScreenRay(screen), hits)
          .Visit(canvas->GetNode(), canvas->mode == CanvasMode::Screen);
    }
  }
  return hits;
}

bool UiPointer::IsOverUi() { return IsOverUi(Input::PointerPosition()); }

void UiPointer::Dispatch() {
  UiPointer& self = Global<UiPointer>();
  const Vec2 position = Input::PointerPosition();
  const bool moved = std::exchange(self.lastPosition_, position) != position;
  // A still pointer costs no raycast. Hover therefore does not change when the interface moves
  // under it.
  if (!moved && !Input::PointerPressed() && !Input::PointerReleased() && Input::Scroll() == 0) {
    return;
  }

  const std::vector<UiHit> hits = RaycastAll(position);
  const Handle<Node> hit = hits.empty() ? nullptr : hits.front().node;
  self.Hover(hit);
  if (Input::PointerPressed()) {
    self.Press(hit, position);
  } else if (Input::PointerHeld() || Input::PointerReleased()) {
    // This runs in the frame of the release too, before Release, so a last jump past the slop ends
    // as a drag and not as a click.
    self.Drag(position);
  }
  if (Input::PointerReleased()) self.Release(hit, position);
  if (Input::Scroll() != 0) {
    if (const auto area = Receiver<ScrollArea>(hit)) area->Wheel(Input::Scroll());
  }
}

void UiPointer::Hover(Node* hit) {
  const Handle<PointerTarget> target = Receiver<PointerTarget>(hit);
  // Leaving stores an empty target, so coming back raises onEnter again.
  if (std::exchange(hovered_, target) != target) Raise(target, &PointerTarget::onEnter);
}

void UiPointer::Press(Node* hit, Vec2 position) {
  pressPosition_ = position;
  dragging_ = false;
  scrollArea_ = Receiver<ScrollArea>(hit);
  // A finger that catches a gliding list wants to stop it, not to buy what passes under it.
  if (scrollArea_ && scrollArea_->IsGliding()) return BeginDrag(position);

  const Handle<PointerTarget> target = Receiver<PointerTarget>(hit);
  // The scroll area is already remembered here, so a drag can start on a target that is not
  // interactable.
  if (!target || !target->interactable) return;
  pressed_ = target;
  target->OnPressed(true);
  Raise(target, &PointerTarget::onPress);
}

void UiPointer::Drag(Vec2 position) {
  if (!scrollArea_) return;
  if (dragging_) return scrollArea_->Drag(position);
  if (std::abs(position.y - pressPosition_.y) < TapSlop(scrollArea_->GetNode())) return;
  if (!scrollArea_->bounce && scrollArea_->Range() <= 0) return;
  // The drag begins where the press was and then moves to the pointer, so the content makes up the
  // slop and stays under the finger.
  BeginDrag(pressPosition_);
  scrollArea_->Drag(position);
  LetGo();
}

void UiPointer::BeginDrag(Vec2 position) {
  dragging_ = true;
  scrollArea_->BeginDrag(position);
}

float UiPointer::TapSlop(const Node& node) {
  const Handle<Canvas> canvas = Canvas::Of(node);
  // The threshold is in canvas units and positions are in pixels: at a scale factor of 2 it is 28
  // pixels.
  return canvas ? kDragThreshold * canvas->ScaleFactor() : 0;
}

void UiPointer::Release(Node* hit, Vec2 position) {
  if (scrollArea_ && dragging_) scrollArea_->EndDrag();
  scrollArea_ = nullptr;
  const bool stillOn = Receiver<PointerTarget>(hit) == pressed_;
  // A drifting target is judged by how far the pointer moved, in both directions, and not by what
  // is under it now. After a drag pressed_ is empty, so neither test can give a click.
  const bool caught = pressed_ && pressed_->drifts && pressed_->IsRunning() &&
                      glm::distance(position, pressPosition_) < TapSlop(pressed_->GetNode());
  const Handle<PointerTarget> clicked = stillOn || caught ? pressed_ : nullptr;
  LetGo();
  Raise(clicked, &PointerTarget::onClick);
}

void UiPointer::LetGo() {
  // Emptied before the handlers run, so that a call back into LetGo finds nothing to release
  // twice.
  const Handle<PointerTarget> target = std::exchange(pressed_, nullptr);
  if (!target) return;
  target->OnPressed(false);
  Raise(target, &PointerTarget::onRelease);
}

}  // namespace millrace
