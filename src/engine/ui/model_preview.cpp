/*
 * Draws by handing itself whole to the painter's DrawModels, and names the three fields that
 * Describe reads into it.
 */
#include "engine/ui/model_preview.h"

#include "engine/resources/fields.h"
#include "engine/ui/painter.h"

namespace millrace {

const RegisterComponent<ModelPreview> kModelPreview;

void ModelPreview::Paint(Painter& painter) const { painter.DrawModels(*this); }

void ModelPreview::Describe(Fields& field) {
  field("view", view);
  field("center", center);
  field("halfHeight", halfHeight);
}

}  // namespace millrace
