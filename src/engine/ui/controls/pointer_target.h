#pragma once

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"

namespace millrace {

// Hears of the pointer in its node's rectangle, and on every graphic below it that has no nearer
// target. It needs no graphic of its own.
class PointerTarget : public Component {
 public:
  // Whether it takes a tap at this point of the node's space.
  bool Covers(Vec2 point) const;

  void Describe(Fields& field) override;

  Event<> onPress;
  // Also when the pointer has left it, or the press has turned into a scroll.
  Event<> onRelease;
  // Pressed and released on it.
  Event<> onClick;
  Event<> onEnter;

  // When false it still takes the tap, and raises nothing.
  bool interactable = true;
  // Taps count this far outside its rectangle, for controls that are smaller than a finger.
  float reach = 0;
  // For a control that moves about: a tap that began on it is its click even when the control
  // has slipped from under the pointer by the release.
  bool drifts = false;

 protected:
  void Awake() override { RectTransform::Of(GetNode()); }

 private:
  friend class UiPointer;

  virtual void OnPressed(bool /*pressed*/) {}
};

}  // namespace millrace
