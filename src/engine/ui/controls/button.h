#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls/pointer_target.h"

namespace millrace {

// A pointer target that shrinks while it is pressed:  button->onClick.Add(this, &Shop::OnBuy);
// Only its picture shrinks, so the node's scale stays free for the game to tween.
class Button : public PointerTarget {
 public:
  float DrawnScale() const { return drawnScale_; }

  void Describe(Fields& field) override;

  float pressedScale = 0.92f;

 private:
  void OnDisable() override;
  void OnPressed(bool pressed) override;

  float drawnScale_ = 1;
  Tween tween_;
};

}  // namespace millrace
