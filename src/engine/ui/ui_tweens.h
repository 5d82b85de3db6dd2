#pragma once

// Tweens of the interface. Each ends with its component; a null component gives an empty tween.

#include "engine/tween/tweens.h"

namespace millrace {

class CanvasGroup;
class RectTransform;

namespace tween {

Tween Fade(CanvasGroup* group, float alpha, float duration);
Tween AnchoredMove(RectTransform* rect, Axis axis, float to, float duration);

}  // namespace tween
}  // namespace millrace
