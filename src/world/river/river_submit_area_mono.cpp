/*
 * Registers the submit area as a component and describes its settings, with a limit on the height
 * of the water.
 */
#include "world/river/river_submit_area_mono.h"

#include "engine/resources/fields.h"

namespace millrace {

const RegisterComponent<RiverSubmitAreaMono> kRiverSubmitAreaMono;

// The outline's closed flag is no field here, so it keeps its default of true.
void RiverSubmitAreaMono::Describe(Fields& field) {
  field("localPolygonPoints", outline_.points);
  field("riverY", riverY_);
  field("bankOffset", bankOffset_);
  field("waterTargetInset", waterTargetInset_);
  field("sampleStep", sampleStep_);
  field("bridgeWalkableRejectDistance", bridgeWalkableRejectDistance_);
  field.Check(riverY_ <= 10, "riverY is at most 10");
}

}  // namespace millrace
