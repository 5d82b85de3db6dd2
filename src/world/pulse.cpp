/*
 * Both functions run an endless yoyo scale tween through a handle the caller keeps, and leave it
 * alone while it is active, so repeated calls do not restart the swelling.
 */
#include "world/pulse.h"

#include "engine/tween/tweens.h"

namespace millrace {
namespace {

constexpr float kHintSeconds = 0.6f;
constexpr float kButtonSeconds = 1;
constexpr float kButtonScale = 1.05f;

}  // namespace

void PlayLoopScale(Tween& pulse, Node* hint, float scale, Node* watched) {
  if (!hint || pulse.IsActive()) return;
  pulse = tween::Scale(hint, scale, kHintSeconds)
              .SetEase(Ease::InOutSine)
              .SetLoops(Tween::kForever, LoopType::Yoyo);
  // A null `watched` ends the pulse at its first update.
  pulse.OnUpdate([pulse, hint, watched = Handle<Node>(watched)] {
    if (watched && watched->ActiveInHierarchy()) return;
    pulse.Kill();
    hint->SetLocalScale(kOne);
  });
}

void PulseWhileAffordable(Tween& pulse, Node* button, bool affordable) {
  if (!affordable) {
    pulse.Kill();
  } else if (button && !pulse.IsActive()) {
    // Back to 1 first, so the new pulse does not swell from a leftover scale.
    button->SetLocalScale(kOne);
    pulse = tween::Scale(button, kButtonScale, kButtonSeconds)
                .SetLoops(Tween::kForever, LoopType::Yoyo);
  }
}

}  // namespace millrace
