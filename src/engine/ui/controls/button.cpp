/*
 * Animates the drawn scale between 1 and pressedScale. Each press or release replaces the running
 * tween with one that starts at the scale reached so far, so a quick tap does not make the picture
 * jump.
 */
#include "engine/ui/controls/button.h"

#include "engine/resources/fields.h"
#include "engine/tween/tweens.h"

namespace millrace {
namespace {

constexpr float kShrinkSeconds = 0.06f;
constexpr float kSpringSeconds = 0.22f;

}  // namespace

const RegisterComponent<Button> kButton;

void Button::Describe(Fields& field) {
  PointerTarget::Describe(field);
  field("pressedScale", pressedScale);
}

void Button::OnPressed(bool pressed) {
  tween_.Kill();
  // The release can arrive after the button was disabled; a new tween would then undo the reset in
  // OnDisable.
  if (!IsRunning()) return;
  tween_ = tween::Float(this, drawnScale_, pressed ? pressedScale : 1,
                        pressed ? kShrinkSeconds : kSpringSeconds,
                        [this](float scale) { drawnScale_ = scale; })
               .SetEase(pressed ? Ease::OutQuad : Ease::OutBack)
               .SetUnscaled();
}

void Button::OnDisable() {
  tween_.Kill();
  drawnScale_ = 1;
}

}  // namespace millrace
