/*
 * Draws one hole shape around the node's local rectangle, so the opening follows the node, and
 * lets a template set its look.
 */
#include "engine/ui/graphics/dimmer.h"

#include "engine/resources/fields.h"
#include "engine/ui/painter.h"

namespace millrace {

const RegisterComponent<Dimmer> kDimmer;

void Dimmer::Paint(Painter& painter) const {
  painter.DrawHole({GetRect().LocalRect(), color, {.radius = radius, .softness = softness}});
}

void Dimmer::Describe(Fields& field) {
  field("color", color);
  field("radius", radius);
  field("softness", softness);
}

}  // namespace millrace
