/*
 * Stores the detector it is given and looks up the body box on its own node.
 */
#include "roads/car_view_tag_mono.h"

#include "engine/scene/node.h"

namespace millrace {

const RegisterComponent<CarViewTagMono> kCarViewTagMono;

void CarViewTagMono::Init(CarObstacleDetector* detector) {
  carObstacleDetector = detector;
  boxCollider = GetNode().Get<BoxCollider>();
}

}  // namespace millrace
