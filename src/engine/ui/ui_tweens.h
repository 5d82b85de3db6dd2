#pragma once

// Tweens of the interface. Each has the component's node as its target, so KillTweensOf(node) ends
// it; a null component gives an empty tween.

#include "engine/core/color.h"
#include "engine/tween/tweens.h"

namespace millrace {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace tween {

Tween Fade(CanvasGroup* group, float alpha, float duration);
Tween Fade(Graphic* graphic, float alpha, float duration);
Tween Tint(Graphic* graphic, Color to, float duration);
Tween Fill(Image* image, float amount, float duration);
Tween AnchoredMove(RectTransform* rect, Vec2 to, float duration);
Tween AnchoredMove(RectTransform* rect, Axis axis, float to, float duration);

}  // namespace tween
}  // namespace millrace
