/*
 * Ties the four reaches to named fields, so that each floor's data can set them.
 */
#include "floors/harvest/truck_reach.h"

#include "engine/resources/fields.h"

namespace millrace {

const RegisterComponent<TruckReach> kTruckReach;

void TruckReach::Describe(Fields& field) {
  field("in", in);
  field("out", out);
  field("back", back);
  field("ahead", ahead);
}

}  // namespace millrace
