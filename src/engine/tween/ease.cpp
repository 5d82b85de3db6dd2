/*
 * Turns linear progress into eased progress through GLM's easing functions, after settling both
 * ends itself.
 */
#include "engine/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace millrace {

float ApplyEase(Ease ease, float t) {
  // Written as a negation so that NaN, which fails every comparison, also gives 0. GLM's functions
  // assert that their input lies in 0..1, so neither end may be passed.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  // clang-format off
  switch (ease) {
    // Leaves the switch and returns t as it came; at 0.5, InQuad gives 0.25 and OutQuad 0.75.
    case Ease::Linear: break;
    case Ease::InQuad: return glm::quadraticEaseIn(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
    case Ease::InCubic: return glm::cubicEaseIn(t);
    case Ease::OutCubic: return glm::cubicEaseOut(t);
    case Ease::InOutCubic: return glm::cubicEaseInOut(t);
    case Ease::InSine: return glm::sineEaseIn(t);
    case Ease::OutSine: return glm::sineEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::InBack: return glm::backEaseIn(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    case Ease::InOutBack: return glm::backEaseInOut(t);
    case Ease::OutBounce: return glm::bounceEaseOut(t);
    case Ease::OutElastic: return glm::elasticEaseOut(t);
  }
  // clang-format on
  return t;
}

}  // namespace millrace
