#pragma once

#include "engine/scene/component.h"

namespace millrace {

// On a harvest floor's root: how far its truck reaches from the truck's middle, its tool swinging,
// in toward the origin, out toward the trees, back, and ahead. Whatever crosses the ring keeps
// out of that.
class TruckReach : public Component {
 public:
  void Describe(Fields& field) override;

  float in = 1.7f;
  float out = 4;
  float back = 2.8f;
  float ahead = 4.8f;
};

}  // namespace millrace
