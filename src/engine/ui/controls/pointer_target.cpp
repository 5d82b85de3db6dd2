/*
 * Tests points against the node's rectangle widened by reach on every side: a width of 40 with a
 * reach of 5 takes taps across 50.
 */
#include "engine/ui/controls/pointer_target.h"

#include "engine/resources/fields.h"

namespace millrace {

const RegisterComponent<PointerTarget> kPointerTarget;

bool PointerTarget::Covers(Vec2 point) const {
  const Rect rect = RectTransform::Of(GetNode()).LocalRect();
  return Rect{rect.min - reach, rect.max + reach}.Contains(point);
}

void PointerTarget::Describe(Fields& field) {
  field("interactable", interactable);
  field("reach", reach);
  field("drifts", drifts);
}

}  // namespace millrace
