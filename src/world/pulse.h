#pragma once

// The endless swelling by which a sign or a button in the world asks to be tapped.

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace millrace {

// Starts `pulse` on a hint unless it is running. It ends by itself, and leaves the hint at scale 1,
// as soon as `watched` is out of sight.
void PlayLoopScale(Tween& pulse, Node* hint, float scale, Node* watched);

// Keeps `pulse` running on a button exactly while that is `affordable`.
void PulseWhileAffordable(Tween& pulse, Node* button, bool affordable);

}  // namespace millrace
